#pragma once
// The layer import dialog "F_layimpForm": files of GIS blocks and other map
// data picked from the disk (a double click adds a layer line) and the
// lines of the layer script edited with buttons and the grid's menu. The
// tool TLayerImportDialog shows it for the main tool and scripts.
#include "programs/quindar/map/draw/layerlines.h"

#include "framework/kernel/tool.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QTableWidget;

namespace quindar::map {

class TF_layimpForm : public QDialog {
public:
    explicit TF_layimpForm(QWidget* parent = nullptr);

    // The lines shown (the grid grows to hold all of them).
    void SetLines(const QStringList& lines);
    const TLayerLines& Lines() const { return lines_; }
    QTableWidget* OutLayers() const { return grid_; }
    QMenu* LayMenu() const { return menu_; }
    QString Directory() const { return directory_; }
    // Shows the folder's subfolders and its files of the chosen mask.
    void SetDirectory(const QString& directory);
    void SetDrive(const QString& drive);
    // What a double click on a file of the list does.
    void AddFile(const QString& fileName);
    QListWidget* InFile() const { return files_; }
    // The colour dialog (tests answer it): the chosen colour, none when cancelled.
    using TColorChooser = std::function<std::optional<int>(int start)>;
    void SetColorChooser(TColorChooser chooser) { chooseColor_ = std::move(chooser); }

private:
    QWidget* BuildSource();
    QWidget* BuildButtons();
    void BuildMenu();
    // Runs an action on the current line and shows the lines again.
    void Edit(const std::function<void(TLayerLines&)>& action);
    void ShowLines();
    void TakeCell(int row, int column);
    void ChooseColor();
    void FileClicked();

    TLayerLines lines_;
    QString directory_;
    QComboBox* drive_ = nullptr;
    QListWidget* dirs_ = nullptr;
    QListWidget* files_ = nullptr;
    QComboBox* filter_ = nullptr;
    QLabel* size_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QMenu* menu_ = nullptr;
    TColorChooser chooseColor_;
    bool showing_ = false;
};

class TLayerImportDialog : public framework::TTool {
    VARDO_CLASS(TLayerImportDialog, TTool)
public:
    QString InitialDir;
    void DoIt() override;
};

void RegisterLayerImportClasses();

} // namespace quindar::map
