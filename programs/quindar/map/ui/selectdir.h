#pragma once
// The folder dialog "Výběr složky" (a folder tree and a new-folder button
// with the name dialog "Jméno objektu") and the tool TSelectDirDialog that
// shows it for scripts.
#include "framework/kernel/tool.h"

#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace quindar::map {

class Tf_SelectDir : public QDialog {
public:
    explicit Tf_SelectDir(QWidget* parent = nullptr);
    QString Folder() const;
    void SetFolder(const QString& folder);
    // Makes the subfolder `name` of the current folder; false (with the
    // message) when it cannot be made.
    bool NewFolder(const QString& name);

private:
    QFileSystemModel* model_ = nullptr;
    QTreeView* directory_ = nullptr;
};

class Tf_Name : public QDialog {
public:
    explicit Tf_Name(const QString& caption, QWidget* parent = nullptr);
    QString Name() const;

private:
    QLineEdit* name_ = nullptr;
};

class TSelectDirDialog : public framework::TTool {
    VARDO_CLASS(TSelectDirDialog, TTool)
public:
    QString Directory;
    QString Caption;
    void DoIt() override;
};

// Registers the map's window tools by name and installs the map's windows:
// the map window of form tool managers, the print dialog and the windows of
// the main tool's messages.
void RegisterMapUiClasses();

} // namespace quindar::map
