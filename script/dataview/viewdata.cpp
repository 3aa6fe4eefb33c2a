#include "script/dataview/viewdata.h"

#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace script {

TTableModel::TTableModel(platform::db::TTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

int TTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_.Active() ? 0 : table_.RecordCount();
}

int TTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_.Active() ? 0 : table_.FieldCount();
}

QVariant TTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    table_.SetRecNo(index.row() + 1);
    return table_.Fields(index.column()).AsString();
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < table_.FieldCount() ? table_.Fields(section).FieldName() : QString();
    return section + 1;
}

TF_ViewData::TF_ViewData(platform::db::TTable& table, QWidget* parent)
    : QDialog(parent), grid_(new QTableView), model_(new TTableModel(table, this))
{
    setWindowTitle(QStringLiteral("Prohlížení zdroje dat"));
    setAttribute(Qt::WA_DeleteOnClose);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* navigator = new QHBoxLayout;
    const std::pair<const char*, void (TF_ViewData::*)()> moves[] = {
        {"|<", &TF_ViewData::First}, {"<", &TF_ViewData::Prior}, {">", &TF_ViewData::Next}, {">|", &TF_ViewData::Last}};
    for (const auto& [text, move] : moves) {
        auto* b = new QPushButton(QLatin1String(text));
        connect(b, &QPushButton::clicked, this, move);
        navigator->addWidget(b);
    }
    navigator->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigator);
    layout->addWidget(grid_);
    resize(600, 400);
    MoveTo(0);
}

int TF_ViewData::CurrentRow() const { return grid_->currentIndex().row(); }

void TF_ViewData::MoveTo(int row)
{
    const int rows = model_->rowCount();
    if (rows == 0)
        return;
    grid_->setCurrentIndex(model_->index(std::clamp(row, 0, rows - 1), std::max(0, grid_->currentIndex().column())));
}

void TF_ViewData::First() { MoveTo(0); }
void TF_ViewData::Prior() { MoveTo(CurrentRow() - 1); }
void TF_ViewData::Next() { MoveTo(CurrentRow() + 1); }
void TF_ViewData::Last() { MoveTo(model_->rowCount() - 1); }

} // namespace script
