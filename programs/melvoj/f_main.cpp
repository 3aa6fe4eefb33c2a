/*
 * Builds the editor's main window from tables and keeps its contents in proportion while it is
 * resized. Widgets are looked up by object name and labels by the name of the control they
 * caption, so one name ties together creation, placement, commands and editions. The constructor's
 * steps depend on their order, since placing and column setup look up widgets made earlier.
 * Opening the unit waits for the first show. A resize runs from resizeEvent through
 * KeepProportions to ScaleBy, which scales geometry, fonts, grids and the stored edition measures
 * from the size last laid out.
 */
#include "programs/melvoj/f_main.h"
#include "unit/core/unittools.h"

#include "dialogs/utils/exeversion.h"
#include "framework/version/fileversion.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/print/font.h"
#include "platform/ui/interaction.h"
#include "forest/base/registrace.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/databaseclass.h"
#include "script/explorer/propertyeditor.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/row/kolonkadotazu.h"
#include "framework/recursors/recursors.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/comboodd.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/stringgridmuj.h"
#include "programs/melvoj/maindialogs.h"
#include "programs/melvoj/mainlayout.h"
#include "programs/melvoj/textfit.h"
#include "programs/melvoj/unitsession.h"
#include "script/shell/maintool.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace melvoj {

namespace {

// Serves both as the height of a caption and as the distance from a control's labelTop to the
// control itself, so changing it moves the fields and grids as well.
constexpr int kLabelHeight = 11;
// Window and panel sizes come in pairs: the constructor starts from the designed pair and switches
// to the wide pair when vzv.ini asks for it.
constexpr QSize kDesignedSize{721, 519};
constexpr QSize kWideSize{670, 565};
constexpr QSize kDesignedPanel{702, 455};
constexpr QSize kWidePanel{637, 485};

// The family goes through SubstituteFontFamily, so callers name the Windows face and get whatever
// the platform offers in its place.
QFont Face(const char* windowsFace, int points, bool bold = false)
{
    QFont font(platform::print::SubstituteFontFamily(QString::fromLatin1(windowsFace)));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// value x 82 / 100 rounded to the nearest integer, halves to the even
// neighbour; in whole numbers so that 75 x 0.82 is exactly a half.
int ScaleWide(int value)
{
    // 75 gives 6150, so whole is 61 and rest 50; 61 is odd and the result is 62. 25 gives 2050,
    // whole 20 and rest 50; 20 is even and stays 20. The rounding expects values from zero up,
    // because a negative rest never passes the test below.
    const int scaled = value * 82;
    const int whole = scaled / 100;
    const int rest = scaled % 100;
    return whole + ((rest > 50 || (rest == 50 && whole % 2 != 0)) ? 1 : 0);
}

} // namespace

QString NotAvailableMessage() { return QStringLiteral("Tento příkaz zatím není v programu k dispozici."); }

// The tests run in sequence and each one replaces the title, so with several editions set the last
// match wins. Without an edition, version 9 is padded to two digits and gives "Zevlo 2009". The
// data directory is appended after a space, which remains when the directory is empty.
QString MainFormTitle(int majorVersion, const TEditions& editions, const QString& dataDirectory)
{
    QString title = QStringLiteral("Zevlo 20%1").arg(majorVersion, 2, 10, QLatin1Char('0'));
    if (editions.velbor)
        title = QStringLiteral("Zevlo 2003 Verze pro Velbor");
    if (editions.mirtal)
        title = QStringLiteral("Zevlo 2003 Verze pro Mirtal");
    if (editions.dorlany)
        title = QStringLiteral("Zevlo  Verze pro Dorlany");
    if (editions.kravnik)
        title = QStringLiteral("Zevlo  Verze pro Kravnik");
    return title + QLatin1Char(' ') + dataDirectory;
}

// Fits the proposed size to the ratio, which is height over width, and returns it with the scale
// as the fraction m / d. The direction that grew less decides, so the result does not exceed the
// proposal beyond rounding. From 721 x 519 with the ratio 519 / 721, a proposal of 1000 x 600
// becomes 834 x 600 with the scale 600 / 519, and 800 x 700 becomes 800 x 576 with 576 / 519.
TProportionalResize KeepProportions(QSize current, QSize proposed, double ratio)
{
    // A change of width alone is accepted as it is, with the scale 1 / 1 that ScaleBy ignores. The
    // same exit keeps an empty current size out of the divisions below.
    if (proposed.height() == current.height() || current.width() <= 0 || current.height() <= 0)
        return {proposed, 1, 1};
    const double widthGrowth = double(proposed.width()) / current.width();
    const double heightGrowth = double(proposed.height()) / current.height();
    if (widthGrowth > heightGrowth) {
        // The width grew more, so the height is kept and the width is cut back to match it.
        const int height = proposed.height();
        return {QSize(qRound(height / ratio), height), height, current.height()};
    }
    const int height = qRound(proposed.width() * ratio);
    return {QSize(proposed.width(), height), height, current.height()};
}

// Gives the viewer a table for code lists kept in a database table, and null for any other object
// or when the data cannot be prepared.
platform::db::TTable* TableOfCodeList(framework::TPersistent& object)
{
    // The order of the tests matters: the cast guards the calls after it, and PripravData has to
    // succeed before Table is asked for.
    auto* codeList = dynamic_cast<forest::TDatabaseClass*>(&object);
    if (!codeList || codeList->DataSourceType() != forest::TDSType::dstTable || !codeList->PripravData())
        return nullptr;
    return codeList->Table();
}

// Called at the very start of the constructor, so the classes are registered before any control or
// element set is created.
void RegisterEditorClasses()
{
    // The property editor opens the data viewer on a code-list table.
    script::SetTableOfObject(&TableOfCodeList);
    framework::RegisterRecursorClasses();
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses(); // the computed values the fields show
    forest::RegisterForestRowClasses();
    forest::RegisterForestUnitClasses(); // the unit in the world's object model
}

// Builds the whole window without a unit. The buttons come first, then the data controls, then the
// steps that search for both by name; the editions and code lists are applied to the finished
// layout.
TMainForm::TMainForm(const QString& programDirectory, script::TOldMainTool* tool, QWidget* parent)
    : QWidget(parent), programDirectory_(programDirectory), tool_(tool)
{
    RegisterEditorClasses();
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Zevlo 2009"));
    setFont(Face("MS Sans Serif", 8));
    move(122, 63);
    resize(kDesignedSize);

    CreateToolRow();
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setGeometry(QRect(QPoint(0, 26), kDesignedPanel));
    CreatePanelButtons();

    const QString ini = platform::ResolveInDir(programDirectory_, QStringLiteral("vzv.ini"));
    // The flag has to be known before the data controls are made, because AddLabel chooses its
    // font by it and CreateDataControls the height of the storey grids. A missing key reads as
    // "NE", the normal layout.
    wideScreen_ = platform::IniFile(ini).ReadString(QStringLiteral("Monitor"), QStringLiteral("Sirokouhly"),
                                                    QStringLiteral("NE")) == QLatin1String("ANO");
    // Height over width of the designed size, 519 / 721 or about 0.72. It is taken before the
    // wide-screen size is set, so resizing works with this value in both layouts.
    ratio_ = double(height()) / width();
    if (wideScreen_) {
        // A resize event handled while the guard is false merely records the size in laidOut_ and
        // scales nothing.
        resizeGuard_ = false;
        resize(kWideSize);
        panel_->resize(kWidePanel);
        resizeGuard_ = true;
        // Runs while the buttons are the only controls to adjust and before PlaceLevelButtons,
        // which computes positions from the widths set here.
        ApplyWideScreenButtons();
    }

    // Has to precede the three steps below: they look up the grids, combos, fields and labels made
    // here.
    CreateDataControls();
    CreateGridColumns();
    PlaceLevelButtons();
    if (wideScreen_)
        ApplyWideScreenControls();
    CreateMenus();
    ConnectCommands();
    ConnectDialogCommands(*this);
    ConnectNavigation();
    WidenDigitFields();
    // No edition is set yet, so this hides the edition-only controls and the stand group fields
    // until a unit is open.
    ApplyEditions({});
    FillCodeLists(TListSource::CodeLists, platform::ResolveInDir(programDirectory_, QStringLiteral("ciselnik")));

    framework::TFileVersion version;
    version.SetFileName(platform::ProgramFile());
    setWindowTitle(MainFormTitle(version.MajorVersion(), {}, {}));
}

// The parent owns the button. The object name is more than a label for debugging:
// PlaceLevelButtons finds the button by it and ConnectCommands chooses its command from it.
QPushButton* TMainForm::AddButton(QWidget* parent, const char* name, const QString& caption, QRect place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void TMainForm::CreateToolRow()
{
    // The buttons of the row share their top and height, so an entry needs just the left edge and
    // the width.
    struct TToolButton {
        const char* name;
        const char* caption;
        int left, width;
    };
    static constexpr TToolButton kButtons[] = {
        {"ButUlOdd", "Ulož oddělení", 0, 73}, {"ButAkce", "Akce", 75, 41},    {"ButZaloh", "Zálohuj", 117, 41},
        {"ButPror", "Pror", 166, 33},         {"ButTV", "TV", 207, 33},       {"ButTO", "TO", 248, 33},
        {"ButZales", "Zales", 289, 33},       {"ButNacPlochy", "Načtení ploch", 330, 73},
        {"Button9", "POK", 413, 28},          {"Button8", "Barva", 444, 38},  {"ButVardo", "Vardo-les", 486, 41},
        {"ButSvet", "Svět", 531, 33},
    };
    // The captions are plain char literals with Czech letters, hence fromUtf8; the names are ASCII
    // and AddButton reads them as Latin-1.
    for (const TToolButton& b : kButtons)
        AddButton(this, b.name, QString::fromUtf8(b.caption), QRect(b.left, 0, b.width, 25));

    auto* fileVersion = new QLabel(QStringLiteral("Verze:") + dialogs::GetExeFileVersion(), this);
    fileVersion->setObjectName(QStringLiteral("LFileVersion"));
    fileVersion->move(571, 0);
    fileVersion->adjustSize();
    framework::TFileVersion version;
    version.SetFileName(platform::ProgramFile());
    auto* description = new QLabel(version.FileDescription(), this);
    description->setObjectName(QStringLiteral("LPopisVerze"));
    description->move(571, 12);
    description->adjustSize();
}

// The buttons given the corner 0, 0 get their real places in PlaceLevelButtons once the combos
// exist; here only their size counts.
void TMainForm::CreatePanelButtons()
{
    AddButton(panel_, "ButHlavLHC", QStringLiteral("Hlavička LHC"), QRect(628, 0, 69, 16));
    AddButton(panel_, "ButBezl", QStringLiteral("Bezlesí,jiné,ost"), QRect(628, 16, 69, 16));
    AddButton(panel_, "ButCisPHS", QStringLiteral("Číselníky PHS"), QRect(628, 32, 69, 16));
    AddButton(panel_, "ButCoJeNov", QStringLiteral("Co je nového"), QRect(628, 48, 69, 16));
    for (const char* name : {"ButPrOdd", "ButPrDil", "ButPrPor", "ButPrPSK", "ButPrEtaz"})
        AddButton(panel_, name, QStringLiteral("Pr"), QRect(0, 0, 22, 20));
    for (const char* name : {"ButKopPor", "ButKopPSK"})
        AddButton(panel_, name, QStringLiteral("Kop"), QRect(0, 0, 22, 20));
    AddButton(panel_, "ButNMD_DTO", QStringLiteral("NMD,DTO"), QRect(0, 0, 44, 20));
    // At this point the panel holds nothing but the buttons made above, so the search reaches
    // exactly those.
    for (QPushButton* button : panel_->findChildren<QPushButton*>())
        button->setFont(Face("Small Fonts", 7));
}

// Creates a caption and files it in labels_ under the name of its control, not under a name of its
// own. The left edge stays 0 until the caller centres or moves the label.
QLabel* TMainForm::AddLabel(const QString& controlName, const QString& caption, int top)
{
    auto* label = new QLabel(caption, panel_);
    label->setFont(Face(wideScreen_ ? "MS Sans Serif" : "Small Fonts", 7));
    // adjustSize supplies the width the text needs in this font; the height it gives is then
    // replaced by the fixed label height.
    label->adjustSize();
    label->setGeometry(0, top, label->width(), kLabelHeight);
    labels_.insert(controlName, label);
    return label;
}

// Changes the horizontal place and leaves the top alone; a control without a label is passed over.
// For a control at x 100 and 45 wide the centre is 122, so a label 30 wide goes to 107.
void TMainForm::CenterLabel(const QString& controlName, const QWidget* over)
{
    if (QLabel* label = labels_.value(controlName)) {
        const int centre = over->x() + over->width() / 2;
        label->move(centre - label->width() / 2, label->y());
    }
}

// Widens number fields whose longest permitted value would not fit in the font actually used. The
// width is tested with a row of zeros as long as the limit, for example "000" for a limit of 3.
void TMainForm::WidenDigitFields()
{
    for (auto* field : panel_->findChildren<forest::ui::TStringGridMujJednoPole*>()) {
        const int limit = field->Omezeni.PocetZnaku;
        if (field->Omezeni.TypPolozky != QLatin1Char('I') || limit <= 0 || limit > 9)
            continue;
        // A field with a combo under it keeps the width of the pair.
        bool paired = false;
        // Pairing is recognised by overlap, as a field lies on top of its combo. Explicitly hidden
        // combos, such as those used by the grids, do not count.
        for (auto* combo : panel_->findChildren<QComboBox*>())
            paired = paired || (!combo->isHidden() && combo->geometry().intersects(field->geometry()));
        int needed = 0, room = 0;
        // A field that cannot be measured is left as it is, the same as one that already has
        // enough room.
        if (paired || !TextRoom(*field, QString(limit, QLatin1Char('0')), needed, room) || needed <= room)
            continue;
        // Only the missing pixels are asked for. The label is centred again afterwards because the
        // field may have changed its place or width.
        GrowIntoFreeSpace(*field, needed - room);
        CenterLabel(field->objectName(), field);
    }
}

// Walks the control table once and creates the widgets in its order, which is also their tab
// order. A navigation or code-list combo has to stand before its field in the table: it waits in
// pendingCombo and gets its place when the field arrives. The storey grids are placed at the end,
// relative to a finished field.
void TMainForm::CreateDataControls()
{
    const auto controls = MainFormControls();
    const QFont fieldFont = Face("Arial CE", 10, true);
    // The tab chain of the data controls continues from the last button of the panel.
    QWidget* previous = findChild<QPushButton*>(QStringLiteral("ButNMD_DTO"));
    QComboBox* pendingCombo = nullptr; // a combo waiting for the field it is paired with
    bool pendingIsCodeList = false;
    int pendingWidth = 0;

    for (const TControlSpec& spec : controls) {
        const QString name = QString::fromLatin1(spec.name);
        QWidget* widget = nullptr;
        switch (spec.kind) {
        case TControlKind::NavCombo:
        case TControlKind::CodeCombo:
        case TControlKind::GridCombo: {
            QComboBox* combo = nullptr;
            if (spec.kind == TControlKind::GridCombo)
                combo = new forest::ui::TComboBoxCiselnikProGrid(panel_);
            else if (spec.kind == TControlKind::CodeCombo)
                combo = new forest::ui::TComboBoxCiselnik(panel_);
            else if (name == QLatin1String("CobODD"))
                combo = new forest::ui::TComboBoxMujOdd(panel_); // settles the held compartment first
            else
                combo = new forest::ui::TComboBoxMujName(panel_);
            combo->setObjectName(name);
            widget = combo;
            // A grid's combo starts hidden and does not become pending, so it cannot be attached
            // to the field that follows it.
            if (spec.kind == TControlKind::GridCombo) {
                combo->resize(combo->width(), 19);
                combo->hide();
            } else {
                // Kept as a dynamic property until the field comes, when the limit of the
                // drop-down's width is worked out from it.
                if (spec.widest > 0)
                    combo->setProperty("MaxWidth", spec.widest);
                pendingCombo = combo;
                pendingIsCodeList = spec.kind == TControlKind::CodeCombo;
                pendingWidth = spec.width;
            }
            break;
        }
        case TControlKind::Field: {
            auto* field = new forest::ui::TStringGridMujJednoPole(panel_);
            field->setObjectName(name);
            field->setFont(fieldFont);
            // The sign of the limit carries a meaning: above zero it is the longest input, and
            // below zero it marks a computed value, recorded in ComputedValue. In both other cases
            // PocetZnaku becomes 0, so WidenDigitFields skips the field.
            if (spec.limit > 0)
                field->setMaxLength(spec.limit);
            field->Omezeni.PocetZnaku = std::max(spec.limit, 0);
            field->setProperty("ComputedValue", spec.limit < 0);
            field->SetPouzeCteni(true); // nothing is bound until a unit is open
            const int top = spec.labelTop + kLabelHeight;
            field->setGeometry(spec.left, top, spec.width, spec.height);
            widget = field;
            if (spec.label)
                AddLabel(name, QString::fromUtf8(spec.label), spec.labelTop);
            QWidget* centreOn = field;
            if (pendingCombo) {
                // A code-list combo is 15 pixels wider than its field, the room for the arrow: a
                // field 30 wide gets a combo 45 wide. A navigation combo uses the width from its
                // own table entry.
                const int comboWidth = pendingIsCodeList ? spec.width + 15 : pendingWidth;
                // The combo shares the field's left edge and starts one pixel above it.
                pendingCombo->setGeometry(spec.left, top - 1, comboWidth, 21);
                // The field was created after the combo, but raising it states the rule outright:
                // it must cover the combo's text and leave the arrow free.
                field->raise();
                if (auto* codeList = dynamic_cast<forest::ui::TComboBoxCiselnik*>(pendingCombo)) {
                    codeList->PripojKPoli(field);
                    codeList->MinWidth = comboWidth;
                    // Without the property toInt gives 0, so the list may then be no wider than
                    // the combo itself.
                    codeList->MaxWidth = std::max(comboWidth, pendingCombo->property("MaxWidth").toInt());
                    PlaceDropDown(codeList, width());
                }
                // The label of a code-list pair is centred over the combo, arrow included; for a
                // navigation pair it stays centred over the field.
                if (pendingIsCodeList)
                    centreOn = pendingCombo;
                // Without this the next field would take over the same combo.
                pendingCombo = nullptr;
            }
            CenterLabel(name, centreOn);
            break;
        }
        case TControlKind::Grid: {
            auto* grid = new forest::ui::TStringGridMuj(panel_);
            grid->setObjectName(name);
            grid->NastavVzhledEditace();
            grid->RezimZvyrazneni = 1;
            grid->verticalHeader()->hide();
            grid->verticalHeader()->setDefaultSectionSize(name == QLatin1String("stGrmKategorie1") ? 20 : 18);
            grid->horizontalHeader()->setFont(Face("Small Fonts", 7));
            grid->horizontalHeader()->setFixedHeight(12);
            grid->setFrameShape(QFrame::Box);
            grid->setGeometry(spec.left, spec.labelTop + kLabelHeight, spec.width, spec.height);
            if (spec.label) {
                AddLabel(name, QString::fromUtf8(spec.label), spec.labelTop);
                CenterLabel(name, grid);
            }
            widget = grid;
            break;
        }
        }
        // Each widget is chained to the one before it, and combos and fields both take part.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }

    // The storey grids lie 2 pixels below the partial-area field.
    const auto* partial = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1ETAZ_PP"));
    // QRect::bottom() is y + height - 1, so the 1 reaches the true lower edge and the 2 is the
    // gap. A field at y 200 and 20 high has bottom 219, and the grids start at 222. The field has
    // to be in the control table, as the lookup is used unchecked.
    const int gridTop = partial->geometry().bottom() + 1 + 2;
    const int gridHeight = wideScreen_ ? 163 : 133;
    const int panelWidth = panel_->width();
    // On the designed panel, 702 wide, the species grid ends at 604 and the next grid starts at
    // 602, so their frames overlap by 2 pixels. Both follow the panel's width, which differs in
    // the wide layout.
    panel_->findChild<QTableWidget*>(QStringLiteral("stGrmDrevina"))
        ->setGeometry(0, gridTop, panelWidth - 98, gridHeight);
    panel_->findChild<QTableWidget*>(QStringLiteral("stGrmZalesneni"))
        ->setGeometry(panelWidth - 100, gridTop, 99, gridHeight);
    // Shares the strip at the right edge with stGrmZalesneni, so it starts hidden.
    auto* damage = panel_->findChild<QTableWidget*>(QStringLiteral("stGrmPoskozeni"));
    damage->setGeometry(panelWidth - 105, gridTop, 104, 133);
    damage->hide();

    // Only the object names change. In labels_ the three labels remain under the names of their
    // controls, and later code still asks for them that way.
    labels_.value(QStringLiteral("StGrm1PSK"))->setObjectName(QStringLiteral("LPSK"));
    labels_.value(QStringLiteral("StGrm1ETAZ"))->setObjectName(QStringLiteral("LEtaz"));
    labels_.value(QStringLiteral("StGrm1HS"))->setObjectName(QStringLiteral("LHS"));
}

namespace {

// An empty set of the grid's element class: the grid takes its column
// descriptions from it.
forest::TLesniMnozina* EmptySetFor(const QString& grid)
{
    // The caller owns the returned set. The choice goes by the grid's object name.
    if (grid == QLatin1String("stGrmKategorie1"))
        return new forest::TKategorie1MN();
    if (grid == QLatin1String("stGrmZvlSt"))
        return new forest::TZvlStMN();
    if (grid == QLatin1String("stGrmCISLO_TEL"))
        return new forest::TNasobny_VlastnikMN();
    if (grid == QLatin1String("stGrmDrevina"))
        return new forest::TDrevinaMN();
    if (grid == QLatin1String("stGrmZalesneni"))
        return new forest::TZalesneniMN();
    // Reached by stGrmPoskozeni and by any name not listed above, so a new grid with elements of
    // its own needs a branch.
    return new forest::TPoskozeniMN();
}

// Centre leaves the switch and shares the final return, which also gives the function a result for
// a value outside the enumeration.
forest::TPoziceTisku Position(TAlign align)
{
    switch (align) {
    case TAlign::Left:
        return forest::TPoziceTisku::naLevo;
    case TAlign::Right:
        return forest::TPoziceTisku::naPravo;
    case TAlign::Centre:
        break;
    }
    return forest::TPoziceTisku::uprostred;
}

} // namespace

// Lets each grid build its column descriptions from an empty set, then overlays the titles, widths
// and order of the binding table. No data is loaded: the grid ends up without a set but with its
// columns ready.
void TMainForm::CreateGridColumns()
{
    for (const TGridBinding& binding : GridBindings()) {
        const QString name = QString::fromLatin1(binding.name);
        auto* grid = panel_->findChild<forest::ui::TStringGridMuj*>(name);
        // Lives for this pass of the loop alone, so the grid has to release it through
        // SetObLesMN(nullptr) before the pass ends.
        framework::TOwned<forest::TLesniMnozina> empty(EmptySetFor(name));
        grid->SetObLesMN(empty.get());
        grid->VytvorSloupce();
        forest::TVlastnostiSloupcuMN* columns = grid->SloupceMN();
        for (int i = 0; columns && i < columns->GetCount(); ++i) {
            forest::TVlastnostiSloupcu* column = columns->Sloupec(i);
            if (!column)
                continue;
            // Columns are hidden by default; one that the element class offers but the table does
            // not mention stays out of sight.
            column->Viditelny = false;
            for (const TGridColumn& shown : binding.columns) {
                if (column->JmenoProperty != QLatin1String(shown.property))
                    continue;
                // A hidden column keeps its title and measures for an edition that shows it.
                column->Viditelny = !shown.hidden;
                column->Nadpis = QString::fromUtf8(shown.title);
                column->Sirka = shown.width;
                column->PoziceTisku = Position(shown.align);
                column->PocetZnaku = shown.limit;
                column->TypPolozky = QChar::fromLatin1(shown.input);
                column->DesMista = shown.decimals;
            }
        }
        // The grid shows its columns in the order of the list.
        int place = 0;
        // Moves the listed columns to the front in table order. With columns A, B, C and the list
        // C, A, the first round puts C at 0 and gives C, A, B; the second finds A at 1 and leaves
        // it there. A property that is not found does not advance place, so no gap arises.
        for (const TGridColumn& shown : binding.columns) {
            for (int i = place; columns && i < columns->GetCount(); ++i) {
                forest::TVlastnostiSloupcu* column = columns->Sloupec(i);
                if (column && column->JmenoProperty == QLatin1String(shown.property)) {
                    // The same description object is taken out and put back in, which keeps the
                    // measures set above.
                    columns->SetElementToRemove(column);
                    columns->InsertElement(place++, column);
                    break;
                }
            }
        }
        // The descriptions take effect on the grid here, so this has to follow both the overlay
        // and the reordering.
        grid->NastavSloupce();
        grid->SetObLesMN(nullptr);
        grid->NactiData();
        if (!binding.titleRow)
            grid->horizontalHeader()->hide();
    }
}

// Gives the level buttons their places under the navigation combos and adds the two status labels.
// It reads the present sizes of combos and buttons, so both must already have their final size for
// the chosen layout.
void TMainForm::PlaceLevelButtons()
{
    auto combo = [this](const char* name) { return panel_->findChild<QComboBox*>(QString::fromLatin1(name)); };
    auto button = [this](const char* name) { return panel_->findChild<QPushButton*>(QString::fromLatin1(name)); };
    // Two pixels under the widget: a combo at y 40 and 21 high gives 63.
    auto below = [](const QWidget* w) { return w->y() + w->height() + 2; };

    button("ButPrOdd")->move(combo("CobODD")->x(), below(combo("CobODD")));
    button("ButPrDil")->move(combo("CobMunDIL")->x(), below(combo("CobMunDIL")));
    QPushButton* prPor = button("ButPrPor");
    // Shifted left by half its own width so that the copy button fits beside it. With a width of
    // 22 it starts 11 pixels before the combo, and the copy button follows after 22 + 22 / 8, that
    // is 24 pixels.
    prPor->move(combo("CobMunPOR")->x() - prPor->width() / 2, below(combo("CobMunPOR")));
    button("ButKopPor")->move(prPor->x() + prPor->width() + prPor->width() / 8, prPor->y());

    QComboBox* groups = combo("CobMunPSK");
    QLabel* groupLabel = labels_.value(QStringLiteral("StGrm1PSK"));
    groupLabel->move(groups->x() + 6, groupLabel->y());
    QPushButton* prPsk = button("ButPrPSK");
    prPsk->move(groups->x(), below(groups));
    QPushButton* kopPsk = button("ButKopPSK");
    kopPsk->move(groups->x() + prPsk->width() + 7, prPsk->y());

    const auto* groupField = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1PSK"));
    // Takes the place of the group field. ApplyEditions shows this text and hides the field as
    // long as no unit is open.
    auto* noGroup = new QLabel(QStringLiteral("Porost neobsahuje žádnou skupinu. "), panel_);
    noGroup->setObjectName(QStringLiteral("LZadnaSkupina"));
    noGroup->setFont(Face("MS Sans Serif", 8, true));
    noGroup->adjustSize();
    noGroup->move(groupField->pos());
    auto* barkless = new QLabel(QStringLiteral("Odkorněno"), panel_);
    barkless->setObjectName(QStringLiteral("L_Odkor"));
    barkless->setFont(Face("MS Sans Serif", 10, true));
    barkless->setAutoFillBackground(true);
    barkless->setStyleSheet(QStringLiteral("background-color: red;"));
    barkless->adjustSize();
    barkless->move(kopPsk->x() + kopPsk->width() + 2, kopPsk->y());
    barkless->hide();

    QPushButton* nmd = button("ButNMD_DTO");
    // A button 20 high gives 26 here; the line below needs the new height to set the button just
    // above the group's text field.
    nmd->resize(nmd->width(), qRound(kopPsk->height() * 1.3));
    const auto* groupText = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1PSK_TEXT"));
    nmd->move(panel_->width() - nmd->width() - 2, groupText->y() - nmd->height() - 1);

    const auto* storey = panel_->findChild<QLineEdit*>(QStringLiteral("StGrm1ETAZ"));
    QLabel* storeyLabel = labels_.value(QStringLiteral("StGrm1ETAZ"));
    storeyLabel->move(storey->x() + 6, storeyLabel->y());
    button("ButPrEtaz")->move(combo("CobMunETAZ")->x(), below(combo("CobMunETAZ")));
}

// Narrows the buttons for the smaller wide-screen window: left edge, width and point size are
// scaled, top and height stay. A button at 628 and 69 wide moves to 515 and becomes 57 wide.
void TMainForm::ApplyWideScreenButtons()
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        QFont font = button->font();
        font.setFamily(platform::print::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
        // ScaleWide rounds to whole points, so a size of 7 becomes 6.
        font.setPointSize(ScaleWide(font.pointSize()));
        button->setFont(font);
        button->setGeometry(ScaleWide(button->x()), button->y(), ScaleWide(button->width()),
                            button->height());
    }
}

// Raises low fields to 22 pixels and sets the grid rows to the same height, replacing the 18 or 20
// given when the grids were made. Fields that are already higher keep their height.
void TMainForm::ApplyWideScreenControls()
{
    for (QLineEdit* field : panel_->findChildren<QLineEdit*>())
        if (field->height() < 22)
            field->resize(field->width(), 22);
    for (QTableWidget* grid : panel_->findChildren<QTableWidget*>()) {
        grid->verticalHeader()->setDefaultSectionSize(22);
        grid->horizontalHeader()->setFont(Face("MS Sans Serif", 7));
    }
}

// Both menus pass on just the caption of the chosen item. The text is therefore the key of the
// command, down to a trailing space, and changing it here changes what the handlers receive.
void TMainForm::CreateMenus()
{
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    for (const char* item : {"Výpočet zastoupení, zakmenění", "Výpočet bonit",
                             "Určení kategorie porostu , zvl.statutu a ochr. přírody", "Určení hospodářského souboru",
                             "Návrh hospodářských opatření", "Uprav ID v ODDELENI.DB", "Vlož porost do dílce"})
        popupMenu1_->addAction(QString::fromUtf8(item));
    popupCisPHS_ = new QMenu(this);
    popupCisPHS_->setObjectName(QStringLiteral("PopupCisPHS"));
    for (const char* item : {"Číselníky hosp.souborů", "MZD dle LT a HS", "Seznam kategorií porostů",
                             "Číselník majetků", "Číselník OLH", "Číselník katastrů", "Číselník správ a revírů",
                             "Meze bezlesí, jiných a ost. ", "Probírky", "PLT dle  LT", "Smluv.chr.území",
                             "Ktg, zvlst a ochr. prir."})
        popupCisPHS_->addAction(QString::fromUtf8(item));
    connect(popupMenu1_, &QMenu::triggered, this, [this](QAction* action) { ActionMenuChosen(action->text()); });
    connect(popupCisPHS_, &QMenu::triggered, this, [this](QAction* action) { CodeListMenuChosen(action->text()); });
}

// Gives each button its command according to its object name. The order of the branches matters
// where a test matches a prefix and not a whole name.
void TMainForm::ConnectCommands()
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (name == QLatin1String("ButAkce")) {
            // The button is a child of the window, so its corner is mapped from the window.
            // ButCisPHS lies on the panel and has to be mapped from there.
            connect(button, &QPushButton::clicked, this, [this, button] {
                popupMenu1_->popup(mapToGlobal(QPoint(button->x(), button->y() + button->height())));
            });
        } else if (name == QLatin1String("ButCisPHS")) {
            connect(button, &QPushButton::clicked, this, [this, button] {
                // Opened 100 pixels to the left of the button, which stands at the right edge of
                // the panel.
                popupCisPHS_->popup(panel_->mapToGlobal(QPoint(button->x() - 100, button->y() + button->height())));
            });
        } else if (name.startsWith(QLatin1String("ButPr")) && name != QLatin1String("ButPror")) {
            // The prefix also fits ButPror, which is a treatment switch and is excluded in the
            // condition. A new button with this prefix needs an entry here, since value() returns
            // a default level for an unknown name.
            static const QHash<QString, TLevel> kLevels{
                {QStringLiteral("ButPrOdd"), TLevel::Compartment},  {QStringLiteral("ButPrDil"), TLevel::Subcompartment},
                {QStringLiteral("ButPrPor"), TLevel::Stand},        {QStringLiteral("ButPrPSK"), TLevel::StandGroup},
                {QStringLiteral("ButPrEtaz"), TLevel::Storey}};
            // The level is looked up once and captured by value, so a click does not need the name
            // again.
            connect(button, &QPushButton::clicked, this, [this, level = kLevels.value(name)] { CreateAt(level); });
        } else if (name == QLatin1String("ButPror") || name == QLatin1String("ButTV") || name == QLatin1String("ButTO") ||
                   name == QLatin1String("ButZales")) {
            connect(button, &QPushButton::clicked, this, [this, name] { ToggleTreatment(name); });
        } else if (name == QLatin1String("ButNacPlochy")) {
            connect(button, &QPushButton::clicked, this, [this] { LoadGisAreas(); });
        } else if (name == QLatin1String("ButCoJeNov")) {
            connect(button, &QPushButton::clicked, this, [this] { ShowReleaseNotes(); });
        } else if (name == QLatin1String("ButZaloh")) {
            connect(button, &QPushButton::clicked, this, [this] { Backup(); });
        } else if (name == QLatin1String("Button9")) {
            connect(button, &QPushButton::clicked, this, [this] { CheckCadastres(); });
        } else if (name == QLatin1String("ButVardo")) {
            connect(button, &QPushButton::clicked, this, [this] { Explore(false); });
        } else if (name == QLatin1String("Button8")) {
            connect(button, &QPushButton::clicked, this, [this] { ToggleTypedMark(); });
        } else if (name == QLatin1String("ButUlOdd")) {
            connect(button, &QPushButton::clicked, this, [this] { SaveCompartment(); });
        } else if (name == QLatin1String("ButKopPor") || name == QLatin1String("ButKopPSK")) {
            const TLevel level = name == QLatin1String("ButKopPor") ? TLevel::Stand : TLevel::StandGroup;
            connect(button, &QPushButton::clicked, this, [this, level] { Kopiruj(level); });
        } else if (name == QLatin1String("ButSvet")) {
            // The explorer on the world needs no unit.
            connect(button, &QPushButton::clicked, this, [this] { Explore(true); });
        } else {
            // Takes the buttons no branch above names, such as ButHlavLHC, ButBezl and ButNMD_DTO.
            // The constructor calls ConnectDialogCommands after this.
            connect(button, &QPushButton::clicked, this, [this] { ShowNotYetAvailable(); });
        }
    }
}

// The combo's x is relative to the panel, which starts at the window's left edge, so it can be
// compared with the window's width directly.
void TMainForm::PlaceDropDown(forest::ui::TComboBoxCiselnik* combo, int windowWidth)
{
    // A list wider than the room left of the window's right edge opens
    // further left; the stand-mixture list always stays where it is.
    const bool passes = combo->x() + combo->MaxWidth > windowWidth - 10;
    // With a window 721 wide, a combo at 600 whose list may be 200 wide would reach 800, past 711,
    // so its list starts at 721 - 200 - 10 = 511.
    combo->MaxLeft = passes && combo->objectName() != QLatin1String("CobSDR_POR")
                         ? windowWidth - combo->MaxWidth - 10
                         : -1111;
}

// Moves a field together with what belongs to it. A negative width means that the present width is
// kept; an unknown name or a field already in place changes nothing.
void TMainForm::MoveField(const char* name, int left, int width)
{
    auto* field = panel_->findChild<forest::ui::TStringGridMujJednoPole*>(QString::fromLatin1(name));
    if (!field || (field->x() == left && (width < 0 || field->width() == width)))
        return;
    field->setGeometry(left, field->y(), width < 0 ? field->width() : width, field->height());
    // Its code-list combo goes with it, and the label is centred again.
    QWidget* centreOn = field;
    for (auto* combo : panel_->findChildren<forest::ui::TComboBoxCiselnik*>())
        if (combo->Pole() == field) {
            // Attached again after the field has its new geometry, so that the pair is set up from
            // the new place.
            combo->PripojKPoli(field);
            PlaceDropDown(combo, this->width());
            centreOn = combo;
        }
    // The field has to stay above its combo, otherwise the combo would cover the value.
    field->raise();
    CenterLabel(field->objectName(), centreOn);
}

// Adapts the finished window to the editions: moved fields, title, visible controls and captions.
// It can be called again once the editions of a unit are known, since visibility is set anew for
// every control it handles. Moved fields are the exception: clearing an edition does not bring
// them back.
void TMainForm::ApplyEditions(const TEditions& editions, const QString& dataDirectory)
{
    // The editions that move fields of the designed layout.
    const TEditionMeasures& at = editionMeasures_;
    // The targets come from editionMeasures_, which ScaleBy scales with the window, so the move is
    // right at any window size.
    if (editions.velbor) {
        MoveField("StGrm1MAJ_KOD", at.majKodLeft, at.majKodWidth);
        MoveField("StGrm1MAJ_DRUH", at.majDruhLeft);
    }
    if (editions.mirtal) {
        MoveField("StGrm1PSK_V", at.pskVLeft);
        MoveField("StGrm1SLT", at.sltLeft);
        MoveField("StGrm1Terenni_skupina", at.terenniLeft);
    }

    framework::TFileVersion version;
    version.SetFileName(platform::ProgramFile());
    setWindowTitle(MainFormTitle(version.MajorVersion(), editions, dataDirectory));

    // Switches a control together with its label. Either may be absent: some names have no label,
    // and a missing control is skipped.
    auto show = [this](const char* name, bool visible) {
        const QString control = QString::fromLatin1(name);
        if (QWidget* widget = panel_->findChild<QWidget*>(control))
            widget->setVisible(visible);
        if (QLabel* label = labels_.value(control))
            label->setVisible(visible);
    };
    // Everything bound to an edition is hidden first, so the calls below need to name only what
    // each edition brings back.
    for (const char* name : EditionOnlyControls())
        show(name, false);
    show("stGrm1Cil_HS", editions.velbor);
    for (const char* name : {"StGrm1TypManag", "CobTypManag"})
        show(name, editions.kravnik);
    for (const char* name : {"stGrm1Face", "stGrm1BotanLok", "stGrm1SegmVyv"})
        show(name, editions.mirtal);
    for (const char* name : {"StGrm1MNG_REZIM", "stGrm1KodPrirStan", "stGrm1Biotop", "stGrm1RSO", "stGrm1Revize",
                             "stGrm1Prioritni", "stGrm1Rok_Sum", "stGrm1StupPriroz", "StGrm1STR_VRS",
                             "StGrm1ZONACE", "StGrm1CISLO_ZONY"})
        show(name, editions.dorlany);
    show("stGrmCISLO_TEL", !editions.dorlany);
    // Still filed under the control's name, although the label's own object name was changed to
    // LHS.
    labels_.value(QStringLiteral("StGrm1HS"))->setText(editions.dorlany ? QStringLiteral("TVL") : QStringLiteral("HS"));
    if (editions.dorlany)
        ShowNeedleColumn();

    // No stand group is current until a unit is open.
    panel_->findChild<QLabel*>(QStringLiteral("LZadnaSkupina"))->show();
    // The group combo goes together with the fields, because the message label stands in their
    // place.
    for (const char* name : {"StGrm1PSK", "StGrm1PSK_P", "StGrm1LT", "CobMunPSK"})
        panel_->findChild<QWidget*>(QString::fromLatin1(name))->hide();
    FitCaptions(*this); // the controls an edition shows, and its captions
}

void TMainForm::ShowNeedleColumn()
{
    // The Dorlany edition shows the species' needle loss as "jhl."; once
    // shown, the column stays for the window's life.
    auto* species = panel_->findChild<forest::ui::TStringGridMuj*>(QStringLiteral("stGrmDrevina"));
    forest::TVlastnostiSloupcuMN* columns = species->SloupceMN();
    for (int i = 0; columns && i < columns->GetCount(); ++i) {
        forest::TVlastnostiSloupcu* column = columns->Sloupec(i);
        // The title is part of the test so that the change happens once: after it the title is
        // "jhl." and a repeated call finds nothing to do.
        if (column && column->JmenoProperty == QLatin1String("POC_JEHL") &&
            column->Nadpis == QLatin1String("jehlnevi")) {
            column->Nadpis = QStringLiteral("jhl.");
            column->Viditelny = true;
            species->NastavSloupce(); // the refresh fills the rows again
        }
    }
}

// Scales the contents by m / d from their present state, so calls add up and the caller has to
// pass the step from the last layout, not from the designed one. Measures that a font change could
// disturb are read first, then geometry and fonts are scaled, and pairs and grids are put right at
// the end.
void TMainForm::ScaleBy(int m, int d)
{
    // Covers the scale 1 / 1 from KeepProportions and keeps a zero divisor out.
    if (m == d || d == 0)
        return;
    auto scaled = [m, d](int value) { return qRound(double(value) * m / d); };
    // The grids' measures as they are, before the fonts change them.
    struct TGridMeasures {
        int rowHeight, titles;
        double titleFont;
        QList<int> widths;
    };
    QHash<forest::ui::TStringGridMuj*, TGridMeasures> measures;
    for (auto* grid : panel_->findChildren<forest::ui::TStringGridMuj*>()) {
        TGridMeasures& g = measures[grid];
        g.rowHeight = grid->verticalHeader()->defaultSectionSize();
        // PrvniRadaHeigth counts once it has been set, which this method does itself; before that
        // the header's real height is taken.
        g.titles = grid->PrvniRadaHeigth > 0 ? grid->PrvniRadaHeigth : grid->horizontalHeader()->height();
        g.titleFont = grid->horizontalHeader()->font().pointSizeF();
        for (int c = 0; c < grid->columnCount(); ++c)
            g.widths << grid->columnWidth(c);
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        // Menus and other children that are windows of their own have no place in this layout.
        if (child->isWindow())
            continue;
        const QRect g = child->geometry();
        child->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        auto* field = qobject_cast<forest::ui::TStringGridMujJednoPole*>(child);
        // Scaling a font that had been shrunk to fit its text would make the shrinking permanent.
        QFont font = field ? field->PismoPole() : child->font(); // a field's own size, not the one it shrank to
        if (font.pointSizeF() > 0) {
            // The floor of one point keeps the size valid in a very small window; sizes not given
            // in points are left out by the test above.
            font.setPointSizeF(std::max(1.0, font.pointSizeF() * m / d));
            child->setFont(font);
        }
    }
    // Scaled along with the controls, because ApplyEditions may use them after the window has been
    // resized.
    for (int* measure : {&editionMeasures_.majKodLeft, &editionMeasures_.majKodWidth, &editionMeasures_.majDruhLeft,
                         &editionMeasures_.pskVLeft, &editionMeasures_.sltLeft, &editionMeasures_.terenniLeft})
        *measure = scaled(*measure);
    // Labels and buttons take the face of their size, unless wide-screen.
    if (!wideScreen_)
        for (QWidget* w : findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w)) {
                // The limit is 7 points: a label that grows from 7 to 8.1 changes to MS Sans
                // Serif, and when it shrinks back it returns to Small Fonts.
                QFont font = w->font();
                font.setFamily(platform::print::SubstituteFontFamily(
                    font.pointSizeF() > 7 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Small Fonts")));
                w->setFont(font);
            }
    // A field over a combo is as wide as the combo less its arrow.
    for (auto* combo : panel_->findChildren<forest::ui::TComboBoxCiselnik*>()) {
        // Position and width are rounded separately, so the gap for the arrow would drift from its
        // 15 pixels. The width is therefore derived again from the combo.
        if (forest::ui::TStringGridMujJednoPole* field = combo->Pole())
            field->resize(combo->width() - 15, field->height());
        combo->MinWidth = combo->width();
        combo->MaxWidth = scaled(combo->MaxWidth);
        PlaceDropDown(combo, width() * m / d);
    }
    // These navigation combos are not of the class handled above and hold no field to ask for, so
    // the pairs are listed by name.
    for (const auto& [fieldName, comboName] : {std::pair{"StGrm1ODD", "CobODD"}, std::pair{"stGrm1DIL", "CobMunDIL"},
                                               std::pair{"StGrm1POR", "CobMunPOR"}, std::pair{"StGrm1PSK", "CobMunPSK"},
                                               std::pair{"StGrm1ETAZ", "CobMunETAZ"}}) {
        QWidget* field = panel_->findChild<QWidget*>(QString::fromLatin1(fieldName));
        QWidget* combo = panel_->findChild<QWidget*>(QString::fromLatin1(comboName));
        if (field && combo)
            field->resize(combo->width() - 15, field->height());
    }
    // Row grids: row heights, the title row and its font, column widths.
    for (auto* grid : panel_->findChildren<forest::ui::TStringGridMuj*>()) {
        // Read before the fonts were scaled, so every measure below is scaled exactly once.
        const TGridMeasures& g = measures[grid];
        // The larger font would otherwise raise the smallest row height.
        grid->verticalHeader()->setMinimumSectionSize(std::max(1, scaled(g.rowHeight) / 2));
        grid->verticalHeader()->setDefaultSectionSize(scaled(g.rowHeight));
        const int titles = scaled(g.titles);
        // Stored so that the next call starts from this height and not from one the header worked
        // out from its font.
        grid->PrvniRadaHeigth = titles;
        grid->horizontalHeader()->setFixedHeight(titles);
        // The title font follows the scale of the row and columns (a formula over the
        // title row's height made it outgrow its columns when that row is not 12 high).
        QFont font = grid->horizontalHeader()->font();
        font.setPointSizeF(std::max(1.0, g.titleFont * m / d));
        if (!wideScreen_)
            font.setFamily(platform::print::SubstituteFontFamily(
                font.pointSize() > 7 ? QStringLiteral("MS Sans Serif") : QStringLiteral("Small Fonts")));
        // The grid keeps its own copy of the title font besides the one set on the header, and the
        // two have to agree.
        grid->TitleFont = font;
        grid->horizontalHeader()->setFont(font);
        // The titles are painted in the font of the header's viewport, which
        // the loop above scaled once more from the grid's own font.
        grid->horizontalHeader()->viewport()->setFont(font);
        // The descriptions are scaled as well as the visible columns. Otherwise a later
        // NastavSloupce, as in ShowNeedleColumn, would bring back the old widths.
        if (forest::TVlastnostiSloupcuMN* columns = grid->SloupceMN())
            for (int i = 0; i < columns->GetCount(); ++i)
                if (forest::TVlastnostiSloupcu* column = columns->Sloupec(i))
                    column->Sirka = scaled(column->Sirka);
        for (int c = 0; c < g.widths.size(); ++c)
            grid->setColumnWidth(c, scaled(g.widths[c]));
    }
}

// Opens the unit on the first show alone; showing the window again, for instance after it was
// minimised, returns at once.
void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    // Set before the timer is started, so a second show event arriving before the unit is open
    // cannot start the opening twice.
    opened_ = true;
    // The unit is opened once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        // The controls are refreshed only when a unit was really opened.
        if (OpenUnit())
            Refresh();
    });
}

// Scales the contents to the new size and then corrects the window to the fixed ratio. From 721 x
// 519, dragging to 1000 x 600 scales the contents by 600 / 519 and sets the window to 834 x 600. A
// change of width alone is recorded without scaling.
void TMainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Leaves three kinds of event unscaled: those caused while the guard is false, those without a
    // valid old size and those that change nothing. The size is still noted as the base for the
    // next step.
    if (!resizeGuard_ || !event->oldSize().isValid() || event->oldSize() == event->size()) {
        laidOut_ = size();
        return;
    }
    // Scaled from the size the contents were laid out for, so that a
    // maximised window and its restoring scale back to the same layout.
    const QSize from = laidOut_.isValid() ? laidOut_ : event->oldSize();
    const TProportionalResize fit = KeepProportions(from, event->size(), ratio_);
    // The resize at the end raises another resize event. With the guard false it takes the early
    // exit above and does not scale a second time.
    resizeGuard_ = false;
    // The captions are recorded just before the layout leaves the designed size, which is the
    // first size ever scaled from. Later steps between other sizes do not overwrite the record.
    if (fit.m != fit.d && (!designed_.isValid() || from == designed_)) {
        designed_ = from;
        KeepDesignedCaptions();
    }
    ScaleBy(fit.m, fit.d);
    // In a maximised window this is the size the contents fill, not that of the window. After 834
    // x 600, going back to 721 x 519 gives 519 / 600, the exact reverse of the first step.
    laidOut_ = fit.m == fit.d ? event->size() : fit.size;
    if (fit.m != fit.d)
        FitScaledCaptions(laidOut_);
    // A maximised or full-screen window keeps the size the screen gives it.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && fit.size != event->size())
        resize(fit.size);
    // Set back only after the correcting resize, so that the next change by the user is scaled
    // again.
    resizeGuard_ = true;
}

// Stores the place and font of labels and buttons so that FitScaledCaptions can put them back
// exactly, without the rounding left by scaling up and down. The old record is cleared first.
void TMainForm::KeepDesignedCaptions()
{
    designedCaptions_.clear();
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w))
            designedCaptions_.push_back({w, w->geometry(), w->font()});
}

// Away from the designed size the captions are fitted to their scaled room. Back at that size the
// recorded places and fonts are restored and no fitting is done.
void TMainForm::FitScaledCaptions(const QSize& size)
{
    // The scaled fonts are not as wide as the scaled room in every size.
    if (size != designed_) {
        FitCaptions(*this);
        return;
    }
    // A control destroyed since the recording yields null and is passed over.
    for (const TCaptionPlace& caption : designedCaptions_)
        if (QWidget* w = caption.control.data()) {
            w->setGeometry(caption.place);
            w->setFont(caption.font);
        }
}

void TMainForm::ShowNotYetAvailable() { platform::Ui().Inform(NotAvailableMessage(), QStringLiteral("Melvoj")); }

// Returns the first argument that is neither an option starting with a dash nor a file with the
// extension ini in any case. From "-x", "a.INI", "data" it takes "data" and makes it absolute
// against the current directory. The search starts at the first element, so a program name at the
// head of the list would be taken for the directory. Without a match the result is empty.
QString DataDirectoryArgument(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        if (!argument.startsWith(QLatin1Char('-')) &&
            QFileInfo(argument).suffix().compare(QLatin1String("INI"), Qt::CaseInsensitive) != 0)
            return QFileInfo(argument).absoluteFilePath();
    return {};
}

// Registers how the main window is made; nothing is created until the tool calls the factory.
void InstallMainForm(const QString& dataDirectory)
{
    // The directory is captured by value, because the factory runs after this function has
    // returned.
    script::TOldMainTool::SetMainWindowFactory([dataDirectory](script::TOldMainTool* tool) -> QWidget* {
        auto* form = new TMainForm(platform::ProgramDir(), tool);
        // Handed over before the form is returned and shown, as the first show starts opening the
        // unit.
        form->SetDataDirectory(dataDirectory);
        return form;
    });
}

} // namespace melvoj
