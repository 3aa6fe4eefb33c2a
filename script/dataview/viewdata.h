#pragma once
// The data viewer "Prohlížení zdroje dat": a table's records in a grid with
// a navigator (first, previous, next, last) above it. The viewer only reads
// the table.
#include <QAbstractTableModel>
#include <QDialog>

class QTableView;

namespace platform::db {
class TTable;
}

namespace script {

// Rows are the table's records in its current order, columns its fields.
class TTableModel : public QAbstractTableModel {
public:
    explicit TTableModel(platform::db::TTable& table, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    platform::db::TTable& table_;
};

class TF_ViewData : public QDialog {
public:
    explicit TF_ViewData(platform::db::TTable& table, QWidget* parent = nullptr);
    QTableView* Grid() const { return grid_; }
    // The navigator's moves; the grid's current row follows.
    void First();
    void Prior();
    void Next();
    void Last();
    int CurrentRow() const;

private:
    void MoveTo(int row);
    QTableView* grid_;
    TTableModel* model_;
};

} // namespace script
