/*
 * Presents the records of a table as a grid and collects the edits of one row before posting them.
 * Reads position the table on the wanted record and take the field's text, unless the cell has a
 * pending value. setData() fills pending_ for pendingRow_, and submit() writes these values in one
 * Edit and Post, while revert() drops them.
 */
#include "framework/textforms/tableitemmodel.h"

#include "platform/db/table.h"
#include "platform/ui/interaction.h"

namespace framework {

using platform::db::TTable;

TTableItemModel::TTableItemModel(TTable* table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

// Uses the table if a row is pending, so the table has to outlive the model.
TTableItemModel::~TTableItemModel() { submit(); }

int TTableItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ || !table_->Active() ? 0 : table_->RecordCount();
}

int TTableItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ || !table_->Active() ? 0 : table_->FieldCount();
}

QString TTableItemModel::FieldText(int row, int column) const
{
    // Rows count from 0 and records from 1. Each read moves the table's current record, which is
    // why submit() positions the table again before it edits.
    table_->SetRecNo(row + 1);
    return table_->Fields(column).AsString();
}

QVariant TTableItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Typed but unposted values hide the stored ones.
    if (index.row() == pendingRow_ && pending_.contains(index.column()))
        return pending_.value(index.column());
    return FieldText(index.row(), index.column());
}

QVariant TTableItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section < columnCount() ? table_->Fields(section).FieldName() : QVariant();
}

Qt::ItemFlags TTableItemModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && table_ && table_->CanModify())
        f |= Qt::ItemIsEditable;
    return f;
}

bool TTableItemModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // With row 2 pending, an edit in row 5 posts row 2 first; if that fails, the new edit is
    // refused.
    if (index.row() != pendingRow_ && !submit())
        return false;
    pendingRow_ = index.row();
    pending_.insert(index.column(), value.toString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool TTableItemModel::submit()
{
    if (pendingRow_ < 0)
        return true;
    const int row = pendingRow_;
    const QMap<int, QString> values = pending_;
    // Emptied before the table is touched, so that a repaint or a second submit() during the post
    // or the error message finds nothing pending.
    pendingRow_ = -1;
    pending_.clear();
    try {
        table_->SetRecNo(row + 1);
        table_->Edit();
        for (auto it = values.begin(); it != values.end(); ++it)
            table_->Fields(it.key()).SetAsString(it.value());
        table_->Post();
    } catch (const std::exception& error) {
        // The failure may have come before Edit() took effect, and then there is nothing to
        // cancel.
        if (table_->State() == platform::db::TDataSetState::dsEdit)
            table_->Cancel();
        platform::Ui().Error(QStringLiteral("Změny řádku %1 nebyly uloženy: %2").arg(row + 1).arg(
            QString::fromUtf8(error.what())));
        // The pending values are gone by now, so the row shows the stored ones again.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return false;
    }
    // A changed key may move the row within the order: every row may show
    // another record now.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return true;
}

void TTableItemModel::revert()
{
    // Kept because the signal must follow the reset; views read data() again when they receive it.
    const int row = pendingRow_;
    pendingRow_ = -1;
    pending_.clear();
    if (row >= 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

} // namespace framework
