#pragma once
// Melvoj's main window: the tool row of commands, the data panel with every
// data-entry control under its component name (the cursor rules and the
// scripted runs find controls by these names), the "Akce" and "Číselníky PHS"
// menus, the wide-screen mode and the proportional resize.
//
// The unit object and the editing controls are not part of this program yet:
// the fields are plain line edits, the grids plain tables and the combos
// plain combo boxes, each with its final name, place and size; commands that
// need a unit's data say that the data cannot be opened yet.
#include <QHash>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;

namespace script {
class TOldMainTool;
}

namespace melvoj {

// The edition flags of the unit header that change the title and layout.
struct TEditions {
    bool velbor = false;
    bool mirtal = false;
    bool dorlany = false;
    bool kravnik = false;
};

// "Zevlo 20" + the major version as two digits, replaced by the title of
// each edition that is set (the later one wins), then a blank and the
// unit's data directory.
QString MainFormTitle(int majorVersion, const TEditions& editions, const QString& dataDirectory);

// The size a resize to `proposed` ends with so that the window keeps
// `ratio` (height / width), and the scale m : d of its contents. A resize
// that keeps the height passes unchanged and scales nothing (m == d).
struct TProportionalResize {
    QSize size;
    int m = 1;
    int d = 1;
};
TProportionalResize KeepProportions(QSize current, QSize proposed, double ratio);

class TMainForm : public QWidget {
public:
    // `programDirectory` holds vzv.ini; `tool` is the main tool that opens
    // the explorer (may be null in tests).
    explicit TMainForm(const QString& programDirectory, script::TOldMainTool* tool = nullptr,
                       QWidget* parent = nullptr);

    bool WideScreen() const { return wideScreen_; }
    double Ratio() const { return ratio_; }
    QWidget* Panel() const { return panel_; }
    QMenu* ActionMenu() const { return popupMenu1_; }
    QMenu* CodeListMenu() const { return popupCisPHS_; }
    // The label above a field, grid or combo (null when it has none).
    QLabel* LabelOf(const QString& controlName) const { return labels_.value(controlName); }
    // Shows the title, layout and visibility of an edition of the unit header.
    void ApplyEditions(const TEditions& editions, const QString& dataDirectory = {});
    // Scales every child's place, size and font by m / d.
    void ScaleBy(int m, int d);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect place);
    QLabel* AddLabel(const QString& controlName, const QString& caption, int top);
    void CreateToolRow();
    void CreatePanelButtons();
    void CreateDataControls();
    void CreateGridColumns();
    void PlaceLevelButtons();
    void ApplyWideScreenButtons();
    void ApplyWideScreenControls();
    void CreateMenus();
    void ConnectCommands();
    void CenterLabel(const QString& controlName, const QWidget* over);
    void ShowNotYetAvailable();

    QString programDirectory_;
    script::TOldMainTool* tool_ = nullptr;
    QWidget* panel_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QMenu* popupCisPHS_ = nullptr;
    QHash<QString, QLabel*> labels_;
    bool wideScreen_ = false;
    bool resizeGuard_ = true;
    bool opened_ = false;
    double ratio_ = 1.0;
};

// The message of every command that needs the unit's data.
QString UnitNotOpenMessage();

// Makes the main tool create this window as the program's main window.
void InstallMainForm();

} // namespace melvoj
