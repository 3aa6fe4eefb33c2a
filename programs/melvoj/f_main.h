#pragma once
// Melvoj's main window: the tool row of commands, the data panel with every
// data-entry control under its component name (the cursor rules and the
// scripted runs find controls by these names), the "Akce" and "Číselníky PHS"
// menus, the wide-screen mode and the proportional resize.
//
// When first shown the window opens the unit of vzv.ini [DATABASE] DATA,
// restores the last position and binds every control to it; one compartment
// is held in memory and written back by the save policy of the settings.
#include "forest/ui/pravidla.h"
#include "programs/melvoj/bindings.h"
#include "programs/melvoj/settings.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

class QKeyEvent;

namespace framework {
class TPersistent;
}
namespace platform::db {
class TTable;
}

namespace forest {
class TLesniCelek;
class TLesniMnozina;
class TObecnyLesniPrvek;
namespace ui {
class TComboBoxCiselnik;
class TStringGridMuj;
} // namespace ui
} // namespace forest

namespace script {
class TOldMainTool;
}

namespace melvoj {

class TUnitSession;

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

    // The unit directory to open in place of the one vzv.ini names.
    void SetDataDirectory(const QString& directory) { dataDirectory_ = directory; }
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
    ~TMainForm() override;

    // The unit open in the window (null before the first show or when its
    // data could not be opened).
    TUnitSession* Session() const { return session_.get(); }
    const TEditorSettings& Settings() const { return settings_; }
    // The element of the current position at a level (null when none).
    forest::TObecnyLesniPrvek* CurrentAt(TLevel level) const;
    // Binds every control to the current position.
    void Refresh();

    // How asking to save before leaving the compartment ended.
    enum class TSaveOutcome { NoChange, Saved, Declined, Failed };
    // Asks (when the settings say so) and saves the held compartment.
    TSaveOutcome SaveBeforeLeaving();
    // Saves without a question ("Ulož oddělení").
    void SaveCompartment();
    // Loads the compartment of the list entry; false keeps the position.
    bool ChooseCompartment(const QString& entry);
    // The level selectors' change handling before they move: false when the
    // move must not happen (a failed save).
    bool BeforeLevelMove(TLevel level, const QString& picked);
    // The change handler of a level's selector run for its current member
    // (the pending save check): false when the position has to stay.
    bool RunSelectorHandler(TLevel level);
    // "Kop": the copy dialog for the current stand group (or stand with
    // everything below it); the window refreshes after a copy.
    void Kopiruj(TLevel level);
    // Creating elements ("Pr"); each new element gets one child down to
    // the storey. VytvorOddeleni answers whether a compartment was added.
    bool VytvorOddeleni();
    void VytvorDilec(const QString& name);
    void VytvorPorost();
    void VytvorSkupinu();
    void VytvorEtaz();
    // "Vlož porost do dílce": a new stand before the current one, the later
    // stands moving on by one letter.
    void VlozPorostPred();
    // The "Pr" button of a level: the level's save check, the creation, a
    // refresh and the focus in the level's number field.
    void CreateAt(TLevel level);
    // Ctrl+Del in a level's number field: the guards, the question, and the
    // element removed (a compartment from the store at once).
    void DeleteAt(TLevel level);
    static QString DeletionField(TLevel level);
    // The page-key moves.
    void DalsiSkupina();
    void PredchoziSkupina();
    void DalsiPorost();
    void PredchoziPorost();
    void DalsiDilec();
    void PredchoziDilec();
    void DalsiOddeleni();
    void PredchoziOddeleni();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect place);
    QLabel* AddLabel(const QString& controlName, const QString& caption, int top);
    void CreateToolRow();
    void CreatePanelButtons();
    void CreateDataControls();
    void CreateGridColumns();
    void ConnectNavigation();
    void PlaceLevelButtons();
    void ApplyWideScreenButtons();
    void ApplyWideScreenControls();
    void CreateMenus();
    void ConnectCommands();
    void CenterLabel(const QString& controlName, const QWidget* over);
    // A digit field without a combo grows into the free space beside it
    // until a value of its full length fits at its own font size.
    void WidenDigitFields();
    // Where a code-list combo opens: moved left while dropped down when its
    // widest list would pass the window's right edge less 10.
    static void PlaceDropDown(forest::ui::TComboBoxCiselnik* combo, int windowWidth);
    // An edition's place (and width, when not negative) of a field; its
    // combo and label follow.
    void MoveField(const char* name, int left, int width = -1);
    // The Dorlany edition's species column "jhl.".
    void ShowNeedleColumn();
    void ShowNotYetAvailable();
    // Opening on the first show; false when the unit could not be opened.
    bool OpenUnit();
    void RestorePosition();
    // The cursor rules: the program's PohKurz.kem, then the management
    // set's one in its place when there is one.
    void LoadProgramRules();
    // The edit-mark, protection and storey columns, and those of the
    // Mirtal and national-park editions, added to a set that lacks them.
    void UpgradeTables();
    void LoadDataSourceRules();
    void UnbindAll();
    void BindGrid(const char* name, forest::TLesniMnozina* set);
    void FillCompartmentCombo();
    // Moves within one level's set: +1 next, -1 previous; false at its end.
    bool StepLevel(TLevel level, int step);
    void StepCompartment(int step);
    void SelectLast(TLevel level);
    void SelectFirst(TLevel level);
    bool CloseWithSave();
    // Reads the held compartment again from the store; the levels above
    // `level` stay at the members of the same names. False when it cannot
    // be read (the message is shown).
    bool ReloadCompartmentAbove(TLevel level);
    // A save that failed because another program changed a row since it
    // was read: the compartment is read again at the same position and the
    // user is told. False for any other failure.
    bool ReloadChangedCompartment(const QString& error);
    // Fills the code-list combos of one source from its directory; the
    // files that are missing are reported once.
    void FillCodeLists(TListSource source, const QString& directory);
    void FillCadastreLists();
    void DeleteCompartment();
    // The row grids' rules.
    bool GridEvent(QObject* watched, QEvent* event);
    bool AddEmptyRow(forest::ui::TStringGridMuj* grid);
    void DeleteRow(forest::ui::TStringGridMuj* grid, forest::TObecnyLesniPrvek* row);
    void GridEntered(forest::ui::TStringGridMuj* grid);
    void GridLeft(forest::ui::TStringGridMuj* grid);
    bool GridKey(forest::ui::TStringGridMuj* grid, QKeyEvent* key);
    void GridDoubleClicked(forest::ui::TStringGridMuj* grid);
    forest::ui::TStringGridMuj* Grid(const char* name) const;
    // The damage rows over the species grid: opened from the damage column,
    // laid at a species line (1-based), shown again by every refresh while
    // the display switch is on, hidden and let go when left.
    void ConnectDamageGrid();
    void PlaceDamageGrid(int speciesLine);
    void DamageCellSelected(int speciesLine);
    void RefreshDamageOverlay();
    void DamageGridLeft();
    // The commands on the current position. RunRowActions answers the
    // actions the presentation row does not know.
    QStringList RunRowActions(const QStringList& actions);
    void ActionMenuChosen(const QString& item);
    void CodeListMenuChosen(const QString& item);
    void ShowReleaseNotes();
    void RepairCompartmentLinks();
    void ToggleTreatment(const QString& button);
    // "POK": the cadastre check; the group keeps its values.
    void CheckCadastres();
    // "Načtení ploch": the GIS areas of the current compartment, down to the
    // level of NacitatPlochyNajednouDo.
    void LoadGisAreas();
    // "Vardo-les" (the explorer from the unit) and "Svět" (from the world):
    // the unit is put into the world's object model first when it is not
    // there yet.
    void Explore(bool fromWorld);
    // The unit enters the world's object model as its next element, once.
    static void PutUnitIntoWorld(forest::TLesniCelek& unit);
    // "Zálohuj": the data directory into ZevloData.zip of a chosen directory.
    void Backup();
    // "Barva": toggles the typed-in mark of the last edited cell.
    void ToggleTypedMark();
    void RememberCompartmentNumber();
    void CompartmentNumberLeft();
    QComboBox* Combo(const char* name) const;
    QString VzvIni() const;
    QString PhsIni() const;

    QString programDirectory_;
    QString dataDirectory_; // given on the command line; empty: vzv.ini's
    script::TOldMainTool* tool_ = nullptr;
    QWidget* panel_ = nullptr;
    QMenu* popupMenu1_ = nullptr;
    QMenu* popupCisPHS_ = nullptr;
    QHash<QString, QLabel*> labels_;
    // Where the Velbor and Mirtal editions put their fields; scaled with the window.
    struct TEditionMeasures {
        int majKodLeft = 192, majKodWidth = 29, majDruhLeft = 239; // Velbor
        int pskVLeft = 174, sltLeft = 223, terenniLeft = 249;       // Mirtal
    } editionMeasures_;
    bool wideScreen_ = false;
    bool resizeGuard_ = true;
    bool opened_ = false;
    bool closeHandling_ = true;
    double ratio_ = 1.0;
    // The size the contents are laid out for: a maximised window keeps the
    // screen's size while its contents keep the proportions inside it.
    QSize laidOut_;
    // The captions (labels and buttons) as the designed layout shows them:
    // the layout is scaled from them, each scaled layout fits its captions
    // anew, and the designed size gets them back as they were.
    struct TCaptionPlace {
        QPointer<QWidget> control;
        QRect place;
        QFont font;
    };
    QSize designed_;
    std::vector<TCaptionPlace> designedCaptions_;
    void KeepDesignedCaptions();
    void FitScaledCaptions(const QSize& size);
    TEditorSettings settings_;
    TLastPosition position_;
    QString rememberedNumber_; // the compartment number field's text when it was entered
    std::unique_ptr<TUnitSession> session_;
    // The cursor rules of the scripts, run on the unit's presentation row.
    std::unique_ptr<forest::ui::TPravidlaZModelu> rules_;
};

// What the editor says when asked to open a first-generation set, which it
// does not edit (nor write into).
QString FirstGenerationMessage(const QString& directory);

// The message of a command that is not available in this program yet.
QString NotAvailableMessage();

// The table a code-list object of the unit stands for (opened on the
// first request); nullptr for any other object or a table that fails to open.
platform::db::TTable* TableOfCodeList(framework::TPersistent& object);

// The element classes, computed values and presentation-row actions the
// editor works with; each registration happens once. Also lets the
// property editor open the data viewer on the code-list tables.
void RegisterEditorClasses();

// The unit directory named on the command line: the first argument that is
// neither an option nor the options file (.INI), made absolute; empty when
// none is given.
QString DataDirectoryArgument(const QStringList& arguments);

// Makes the main tool create this window as the program's main window; the
// window opens the unit of `dataDirectory`, or without one the unit that
// vzv.ini names.
void InstallMainForm(const QString& dataDirectory = {});

} // namespace melvoj
