/*
 * Lets the user pick a folder in a tree or create a new one, and offers this to the framework as
 * an element. TSelectDirDialog::DoIt opens Tf_SelectDir on its Directory and writes the choice
 * back. Within that dialog the tree's current item is the only state: SetFolder sets it, Folder
 * reads it, and NewFolder creates below it and moves it. Tf_Name just asks for the new folder's
 * name. RegisterMapUiClasses also installs the windows and dialogs of the rest of the map's user
 * interface.
 */
#include "programs/quindar/map/ui/selectdir.h"

#include "programs/quindar/map/ui/layerimport.h"
#include "programs/quindar/map/ui/maintoolwindows.h"
#include "programs/quindar/map/ui/mapwindow.h"
#include "programs/quindar/map/ui/printdialog.h"
#include "programs/quindar/map/ui/recordwindow.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TSelectDirDialog)
{
    c.String("Directory", &Self::Directory);
    c.String("Caption", &Self::Caption);
}

Tf_SelectDir::Tf_SelectDir(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_SelectDir"));
    setWindowTitle(QStringLiteral("Výběr složky"));
    resize(288, 217);
    auto* layout = new QVBoxLayout(this);
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model reads the file system only after a root path is set.
    model_->setRootPath(QDir::rootPath());
    directory_ = new QTreeView(this);
    directory_->setObjectName(QStringLiteral("Directory"));
    directory_->setModel(model_);
    // Column 0 is the name; size, type and date are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        directory_->hideColumn(column);
    layout->addWidget(directory_);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("Použít"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* cancel = buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* newFolder = buttons->addButton(QStringLiteral("Nový adr."), QDialogButtonBox::ActionRole);
    newFolder->setObjectName(QStringLiteral("NewBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(newFolder, &QPushButton::clicked, this, [this] {
        // The current folder's path becomes the caption of the name dialog, showing where the new
        // folder will go.
        Tf_Name name(Folder(), this);
        name.move(pos());
        if (name.exec() == QDialog::Accepted)
            NewFolder(name.Name());
    });
    layout->addWidget(buttons);
    ok->setFocus();
}

// Empty when no item is current, for example after SetFolder was given a folder that does not
// exist.
QString Tf_SelectDir::Folder() const { return model_->filePath(directory_->currentIndex()); }

void Tf_SelectDir::SetFolder(const QString& folder)
{
    const QModelIndex index = model_->index(platform::MapPath(folder));
    directory_->setCurrentIndex(index);
    directory_->scrollTo(index);
}

// Returns false after telling the user why nothing was created; the current folder then stays
// selected.
bool Tf_SelectDir::NewFolder(const QString& name)
{
    // The slash is added only where it is missing: "C:/Data" becomes "C:/Data/", while the root
    // "C:/" already has one.
    QString current = Folder();
    if (!current.endsWith(u'/'))
        current += u'/';
    // One subfolder of the current one: a name with separators is refused.
    const bool plain = !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != u"." && name != u"..";
    // The tests run from left to right, so mkdir, which does the actual work, is reached only with
    // a plain name that is not yet taken.
    if (!plain || QFileInfo::exists(current + name) || !QDir().mkdir(current + name)) {
        platform::Ui().Error(QStringLiteral("Složku nelze vytvořit: %1%2").arg(current, name));
        Application().ResetCursor();
        return false;
    }
    // The new folder becomes the current one, so confirming the dialog right away returns it.
    SetFolder(current + name);
    return true;
}

Tf_Name::Tf_Name(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("f_Name"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Jméno objektu") : caption);
    resize(234, 115);
    auto* layout = new QVBoxLayout(this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("ed_Name"));
    layout->addWidget(name_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// A name of blanks only comes out empty, and NewFolder refuses it.
QString Tf_Name::Name() const { return name_->text().trimmed(); }

// Directory is both the folder to start from and the result; on Storno it keeps its old value, so
// a caller sees a choice only as a change. An empty Caption leaves the dialog's own title.
void TSelectDirDialog::DoIt()
{
    Tf_SelectDir dialog;
    if (!Caption.isEmpty())
        dialog.setWindowTitle(Caption);
    dialog.SetFolder(Directory);
    if (dialog.exec() == QDialog::Accepted)
        Directory = dialog.Folder();
}

// The single entry point for the map's user interface: it registers element classes and sets the
// hooks through which the drawing code opens its windows, so it has to run before they are needed.
void RegisterMapUiClasses()
{
    RegisterElementClass(TSelectDirDialog::StaticClass());
    InstallRecordWindows();
    RegisterLayerImportClasses();
    InstallMainToolWindows();
    InstallMapWindows();
    InstallPrintDialog();
}

} // namespace quindar::map
