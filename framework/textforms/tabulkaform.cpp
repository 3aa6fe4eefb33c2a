/*
 * Lays out a label and a grid, and puts a new item model between the grid and each table it is
 * given. Pending edits are posted on a change of row, of table, or when the dialog ends.
 */
#include "framework/textforms/tabulkaform.h"

#include "framework/textforms/tableitemmodel.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

namespace framework {

TTabulkaForm::TTabulkaForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TabulkaForm"));
    setWindowTitle(QStringLiteral("Tabulka"));
    resize(538, 409);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("Label1"));
    label_->setGeometry(8, 8, 513, label_->sizeHint().height());
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setGeometry(8, 32, 513, 345);
}

TTabulkaForm::~TTabulkaForm()
{
    // Posts here; the model, a child of the form, is destroyed later with nothing pending.
    if (model_)
        model_->submit();
}

void TTabulkaForm::SetDataSource(platform::db::TTable* table)
{
    if (model_)
        model_->submit();
    auto* old = model_;
    model_ = table ? new TTableItemModel(table, this) : nullptr;
    grid_->setModel(model_);
    // Deleted only once the grid has let go of it.
    delete old;
    if (!model_)
        return;
    // setModel() creates a new selection model, so the connection is made anew each time.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, model_,
            [this](const QModelIndex&, const QModelIndex&) { model_->submit(); });
}

void TTabulkaForm::done(int result)
{
    if (model_)
        model_->submit();
    QDialog::done(result);
}

} // namespace framework
