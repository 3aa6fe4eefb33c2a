#include "dialogs/forms/tablegrid.h"

#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QKeyEvent>

namespace dialogs {

using platform::db::TDataSetState;
using platform::db::TField;
using platform::db::TTable;

namespace {
constexpr qint64 kNovy = -1; // the new row below the last record
} // namespace

TTableGridModel::TTableGridModel(TTable* table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

void TTableGridModel::SetSloupce(std::vector<TSloupecMrizky> sloupce)
{
    beginResetModel();
    sloupce_ = std::move(sloupce);
    endResetModel();
}

bool TTableGridModel::Zapisovatelna() const { return table_ && table_->Active() && table_->CanModify(); }

int TTableGridModel::PocetZaznamu() const { return table_ && table_->Active() ? table_->RecordCount() : 0; }

int TTableGridModel::FieldIndex(int column) const
{
    if (sloupce_.empty())
        return column;
    const TField* field = table_->FindField(sloupce_[static_cast<size_t>(column)].Pole);
    return field ? field->Index() : -1;
}

qint64 TTableGridModel::RowIdOf(int row) const
{
    if (row >= PocetZaznamu())
        return kNovy;
    table_->SetRecNo(row + 1);
    return table_->RowId();
}

int TTableGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PocetZaznamu() + (novyRadek_ ? 1 : 0);
}

int TTableGridModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table_ || !table_->Active())
        return 0;
    return sloupce_.empty() ? table_->FieldCount() : static_cast<int>(sloupce_.size());
}

QVariant TTableGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const qint64 rowId = RowIdOf(index.row());
    const auto kept = neulozene_.constFind(rowId);
    if (kept != neulozene_.cend() && kept->contains(index.column()))
        return kept->value(index.column());
    const int field = FieldIndex(index.column());
    if (rowId == kNovy || field < 0)
        return QString();
    return table_->Fields(field).AsString(); // RowIdOf made the record current
}

QVariant TTableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section < PocetZaznamu() ? QVariant(section + 1) : QVariant(QStringLiteral("*"));
    if (section < 0 || section >= columnCount())
        return {};
    if (sloupce_.empty())
        return table_->Fields(section).FieldName();
    const TSloupecMrizky& sloupec = sloupce_[static_cast<size_t>(section)];
    return sloupec.Popis.isEmpty() ? sloupec.Pole : sloupec.Popis;
}

Qt::ItemFlags TTableGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && Zapisovatelna() && FieldIndex(index.column()) >= 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TTableGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const qint64 rowId = RowIdOf(index.row());
    neulozene_[rowId].insert(index.column(), value.toString());
    PostRecord(rowId);
    return true; // the text is kept even when the post failed
}

bool TTableGridModel::PostRecord(qint64 rowId)
{
    const QMap<int, QString> values = neulozene_.value(rowId);
    try {
        if (rowId == kNovy) {
            table_->Append();
        } else {
            if (!table_->GotoRowId(rowId))
                throw platform::db::EDatabaseError(QStringLiteral("Záznam již neexistuje."));
            table_->Edit();
        }
        for (auto it = values.begin(); it != values.end(); ++it)
            table_->Fields(FieldIndex(it.key())).SetAsString(it.value());
        table_->Post();
    } catch (const std::exception& error) {
        if (table_->State() == TDataSetState::dsEdit || table_->State() == TDataSetState::dsInsert)
            table_->Cancel();
        // An abort is the before-post step's silent refusal.
        if (!dynamic_cast<const platform::db::EAbort*>(&error))
            platform::Ui().Error(QStringLiteral("Změny řádku nebyly uloženy: %1").arg(QString::fromUtf8(error.what())));
        ShowAll();
        return false;
    }
    neulozene_.remove(rowId);
    const int posted = table_->RecNo() - 1;
    if (rowId == kNovy)
        novyRadek_ = false; // the new record takes the row of the new row
    ShowAll();
    emit ZaznamPresunut(posted);
    return true;
}

void TTableGridModel::ShowAll()
{
    if (rowCount() == 0)
        return;
    if (columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

bool TTableGridModel::Uloz()
{
    bool ok = true;
    const QList<qint64> rows = neulozene_.keys();
    for (qint64 rowId : rows)
        ok = PostRecord(rowId) && ok;
    return ok;
}

void TTableGridModel::OtevriNovyRadek()
{
    if (novyRadek_ || !Zapisovatelna())
        return;
    const int row = PocetZaznamu();
    beginInsertRows({}, row, row);
    novyRadek_ = true;
    endInsertRows();
}

bool TTableGridModel::SmazRadek(int row)
{
    if (row < 0 || row >= rowCount() || !Zapisovatelna())
        return false;
    const qint64 rowId = RowIdOf(row);
    if (rowId != kNovy) {
        try {
            table_->GotoRowId(rowId);
            table_->Delete();
        } catch (const std::exception& error) {
            platform::Ui().Error(QStringLiteral("Záznam nebyl smazán: %1").arg(QString::fromUtf8(error.what())));
            return false;
        }
    }
    beginRemoveRows({}, row, row);
    neulozene_.remove(rowId);
    if (rowId == kNovy)
        novyRadek_ = false;
    endRemoveRows();
    return true;
}

void TTableGridModel::Obnov()
{
    beginResetModel();
    endResetModel();
}

// ---- the view -----------------------------------------------------------

TTableGrid::TTableGrid(QWidget* parent) : QTableView(parent) {}

void TTableGrid::SetTable(TTable* table, std::vector<TSloupecMrizky> sloupce)
{
    auto* old = model_;
    model_ = table ? new TTableGridModel(table, this) : nullptr;
    if (model_) {
        model_->SetSloupce(sloupce);
        connect(model_, &TTableGridModel::ZaznamPresunut, this, [this](int row) {
            // Moving while the editor commits would close it under the
            // delegate's feet: the move waits until the editor is closed.
            presunNa_ = row;
            if (state() != EditingState)
                Presun();
        });
    }
    setModel(model_);
    delete old;
    for (size_t i = 0; i < sloupce.size(); ++i)
        if (sloupce[i].Sirka > 0)
            setColumnWidth(static_cast<int>(i), sloupce[i].Sirka);
    if (model_ && model_->rowCount() > 0)
        setCurrentIndex(model_->index(0, 0));
}

void TTableGrid::Presun()
{
    if (presunNa_ < 0)
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    setCurrentIndex(model_->index(presunNa_, column));
    presunNa_ = -1;
}

bool TTableGrid::DalsiSloupec()
{
    const QModelIndex current = currentIndex();
    if (!model_ || !current.isValid() || current.column() + 1 >= model_->columnCount())
        return false;
    setCurrentIndex(model_->index(current.row(), current.column() + 1));
    return true;
}

void TTableGrid::DokonciEditaci()
{
    if (QWidget* editor = currentIndex().isValid() ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool TTableGrid::Uloz()
{
    DokonciEditaci();
    return !model_ || model_->Uloz();
}

void TTableGrid::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Enter of an open editor reaches the view too; the delegate's closing
    // of the editor goes on (closeEditor).
    if (model_ && plain && state() != EditingState && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        DalsiSloupec();
        event->accept();
        return;
    }
    if (model_ && plain
        && (event->key() == Qt::Key_Insert
            || (event->key() == Qt::Key_Down && currentIndex().row() == model_->rowCount() - 1))) {
        model_->OtevriNovyRadek();
        if (model_->NovyRadekOtevren()) {
            const int column = currentIndex().isValid() ? currentIndex().column() : 0;
            setCurrentIndex(model_->index(model_->rowCount() - 1, column));
        }
        event->accept();
        return;
    }
    if (model_ && event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        const QModelIndex current = currentIndex();
        if (current.isValid() && model_->flags(current).testFlag(Qt::ItemIsEditable)
            && platform::Ui().Ask(QStringLiteral("Smazat záznam ?"), platform::Buttons::YesNo, platform::Answer::No)
                   == platform::Answer::Yes)
            model_->SmazRadek(current.row());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TTableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter in an editor commits the text and goes on to the next column.
    QTableView::closeEditor(editor, hint == QAbstractItemDelegate::SubmitModelCache ? QAbstractItemDelegate::NoHint : hint);
    Presun();
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        DalsiSloupec();
}

} // namespace dialogs
