/*
 * Shows the main tool's four folders as a grid of label, text and, for two of them, a choose
 * button. The constructor reads the values from the tool's options object and builds each row
 * through Field. ChooseFolder changes only the text of a field, so the options stay untouched
 * until OK runs Store and then accepts the dialog.
 */
#include "programs/quindar/map/ui/optionsdialog.h"

#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/ui/selectdir.h"

#include "platform/fs/paths.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quindar::map {

TF_Options::TF_Options(TMainTool& tool, QWidget* parent) : QDialog(parent), tool_(tool)
{
    setObjectName(QStringLiteral("F_Options"));
    setWindowTitle(QStringLiteral("Možnosti"));
    // The layout has to exist before the first Field call, because Field fetches it back through
    // layout().
    new QGridLayout(this);
    TOptions* options = tool_.GetOptionsObject();
    working_ = Field("ed_Working", QStringLiteral("Pracovní:"), options->WorkingDirectory, false);
    Field("ed_Start", QStringLiteral("Spouštěcí:"), QDir::cleanPath(platform::ProgramDir()), false);
    service_ = Field("ed_Service", QStringLiteral("Značky:"), options->GetServiceDirectory(), true);
    data_ = Field("ed_Data", QStringLiteral("Data:"), options->DataDirectory, true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("OKBtn"));
    buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        Store();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(buttons, grid->rowCount(), 0, 1, 3);
}

// Adds one row and returns its edit. With chosen false the edit is disabled and has no button, so
// for the working folder Store writes back the text it was built with.
QLineEdit* TF_Options::Field(const char* name, const QString& label, const QString& text, bool chosen)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    // rowCount is taken before anything is added, so each call opens a new row and the order of
    // calls is the order on the screen.
    const int row = grid->rowCount();
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEnabled(chosen);
    auto* caption = new QLabel(label, this);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    if (chosen) {
        auto* choose = new QPushButton(QStringLiteral(". . ."), this);
        // The button is named after its edit: "ed_Service" gives "b_Service".
        choose->setObjectName(QString::fromLatin1(name).replace(QStringLiteral("ed_"), QStringLiteral("b_")));
        connect(choose, &QPushButton::clicked, this, [this, edit] { ChooseFolder(edit); });
        grid->addWidget(choose, row, 2);
    }
    return edit;
}

void TF_Options::ChooseFolder(QLineEdit* field)
{
    // The field is cleared before the folder dialog opens, so it stays empty if that dialog is
    // cancelled.
    if (field->text().isEmpty() || !QFileInfo(platform::MapPath(field->text())).isDir())
        field->clear();
    Tf_SelectDir dialog(this);
    dialog.SetFolder(field->text());
    if (dialog.exec() == QDialog::Accepted)
        field->setText(dialog.Folder());
}

void TF_Options::Store()
{
    TOptions* options = tool_.GetOptionsObject();
    options->WorkingDirectory = working_->text();
    options->SetServiceDirectory(service_->text());
    options->DataDirectory = data_->text();
}

// The result of exec needs no test here, since the OK handler has already stored the fields.
void EditMainToolOptions(TMainTool& tool)
{
    TF_Options dialog(tool);
    dialog.exec();
}

} // namespace quindar::map
