#pragma once
// The modal table form "Tabulka": a label above a data grid. The caller sets
// the label's text and the table, shows the form modally and frees it. The
// grid edits the table's rows; a row's edits are posted when the current row
// changes and when the form closes.
#include <QDialog>

#include <memory>

class QLabel;
class QTableView;

namespace platform::db {
class TTable;
}

namespace framework {

class TTableItemModel;

class TTabulkaForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabulkaForm(QWidget* parent = nullptr);
    ~TTabulkaForm() override;

    QLabel* Label1() const { return label_; }
    QTableView* DBGrid1() const { return grid_; }
    // The table the grid shows (open; not owned); nullptr shows nothing.
    void SetDataSource(platform::db::TTable* table);
    TTableItemModel* Model() const { return model_; }

    void done(int result) override;

private:
    QLabel* label_;
    QTableView* grid_;
    TTableItemModel* model_ = nullptr;
};

} // namespace framework
