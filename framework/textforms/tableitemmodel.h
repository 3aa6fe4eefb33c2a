#pragma once
// An editable item model over an open platform::db::TTable, as the data grid
// shows a table: one row a record of the current order and range, one column
// a field. Edits of one row are kept until the row changes (or submit()),
// then posted together, so that each post reaches the file once per row.
#include <QAbstractTableModel>
#include <QMap>

namespace platform::db {
class TTable;
}

namespace framework {

class TTableItemModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TTableItemModel(platform::db::TTable* table, QObject* parent = nullptr);
    // Posts the pending row.
    ~TTableItemModel() override;

    platform::db::TTable* Table() const { return table_; }
    // The row whose edits are not posted yet; -1 when none.
    int PendingRow() const { return pendingRow_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Keeps the value for the row; an edit in another row posts the pending
    // one first.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Posts the pending row. A post that fails is cancelled and reported
    // (platform::Ui().Error); false then.
    bool submit() override;
    void revert() override;

private:
    QString FieldText(int row, int column) const;

    platform::db::TTable* table_;
    int pendingRow_ = -1;
    QMap<int, QString> pending_; // column -> text
};

} // namespace framework
