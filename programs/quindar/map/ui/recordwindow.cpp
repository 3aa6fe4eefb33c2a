/*
 * Builds a two-column table window from a record view and hooks it into the object view.
 * ShowRecordWindow creates, fills and shows the form, and InstallRecordWindows registers it
 * together with a second hook that opens the property editor on an element.
 */
#include "programs/quindar/map/ui/recordwindow.h"

#include "script/explorer/propertyeditor.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quindar::map {

TF_dbfrecForm::TF_dbfrecForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("F_dbfrecForm"));
    setWindowTitle(QStringLiteral("F_dbfrecForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(411, 348);
    grid_ = new QTableWidget(0, 2, this);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultSectionSize(100);
    grid_->verticalHeader()->setDefaultSectionSize(kRecordRowHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
}

// May be called again on the same form: the row count follows the new view, and setItem deletes
// the item it replaces.
void TF_dbfrecForm::Fill(const TRecordView& view)
{
    grid_->setRowCount(int(view.Fields.size()));
    for (int row = 0; row < int(view.Fields.size()); ++row) {
        grid_->setItem(row, 0, new QTableWidgetItem(view.Fields[size_t(row)].first));
        grid_->setItem(row, 1, new QTableWidgetItem(view.Fields[size_t(row)].second));
    }
    grid_->setColumnWidth(0, view.NameWidth);
    grid_->setColumnWidth(1, view.ValueWidth);
    // Replaces the default size set in the constructor. The position and size are those of the
    // area inside the window frame.
    setGeometry(view.Left, view.Top, view.Width, view.Height);
}

// The pointer is valid only until the user closes the window, so a caller that keeps it needs a
// guarded pointer.
TF_dbfrecForm* ShowRecordWindow(const TRecordView& view)
{
    auto* form = new TF_dbfrecForm;
    form->Fill(view);
    form->show();
    return form;
}

void InstallRecordWindows()
{
    TChoicedElementInterpret::SetRecordShower([](const TRecordView& view) { ShowRecordWindow(view); });
    TChoicedElementInterpret::SetPropertiesShower([](framework::TElement* element, qint32 left, qint32 top) {
        // The editor's form is moved to the given place only if an editor was opened and has a
        // form; otherwise nothing happens.
        if (script::TObjectPropertyEditor* editor = script::TObjectPropertyEditor::OpenOn(element))
            if (QWidget* form = editor->GetForm())
                form->move(left, top);
    });
}

} // namespace quindar::map
