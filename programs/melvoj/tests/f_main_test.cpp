/*
 * Builds the main window and reads its widgets back by object name to pin down layout, captions,
 * menus, edition switches and scaling. Most tests construct a TMainForm directly over a temporary
 * program directory; the first goes through the script shell, so it installs the form before
 * starting the tool and frees the script world at its end. Expected places are pixel values for a
 * window created at 721 x 519, and scaling is given as a fraction m/d applied to them.
 */
#include "programs/melvoj/f_main.h"
#include "programs/melvoj/mainlayout.h"

#include "forest/ui/comboboxy.h"
#include "forest/ui/stringgridmuj.h"
#include "platform/print/font.h"
#include "framework/kernel/kernel.h"
#include "platform/ui/scriptedinteraction.h"
#include "script/explorer/explorer.h"
#include "script/mainblock/mainblock.h"
#include "script/shell/maintool.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace melvoj {
namespace {

// Hidden actions are skipped, so the expected lists hold just what the user sees, in menu order. A
// visible separator would count too, as an empty text.
QStringList ActionTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (action->isVisible())
            texts << action->text();
    return texts;
}

// The rectangle is in the parent widget's coordinates. An unknown name yields a null rectangle, so
// a missing control fails the comparison instead of crashing the test.
QRect Place(const TMainForm& form, const char* name)
{
    const QWidget* widget = form.findChild<QWidget*>(QString::fromLatin1(name));
    return widget ? widget->geometry() : QRect();
}

// A program directory with the given vzv.ini text (none when empty).
struct TProgramDir {
    // Deletes the directory and its contents when destroyed, so the tests declare it before the
    // form and it outlives that form.
    QTemporaryDir dir;
    explicit TProgramDir(const QByteArray& ini = {})
    {
        if (!ini.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("vzv.ini")));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // The file is flushed and closed at the end of this block, so the text is on disk
            // before a form is built on the directory.
            file.write(ini);
        }
    }
};

TEST(MainForm, IsTheMainToolsWindowWithItsControlsMenusAndTabOrder)
{
    // Stands in for the user from the start, so messages raised while the shell starts are
    // recorded as well; they are read back through ui.Texts near the end.
    platform::ScriptedInteraction ui;
    InstallMainForm();
    script::TMainTool* tool = script::StartShell({});
    // The tool hands out its window by a general type; the cast proves that the form installed
    // above is the one in use. The assertion stops the test here because everything below
    // dereferences the pointer.
    auto* form = dynamic_cast<TMainForm*>(tool->MainWindow());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->objectName(), QStringLiteral("MainForm"));
    // The prefix alone is compared, since the rest of the title varies with the version and the
    // data directory.
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Zevlo 20"))) << form->windowTitle().toStdString();

    // Every data-entry control exists under its name, in creation order along the tab chain.
    QStringList expected;
    // The control table is the source of the expected order, so a row moved there must move in the
    // tab chain as well.
    for (const TControlSpec& spec : MainFormControls())
        expected << QString::fromLatin1(spec.name);
    for (const QString& name : expected)
        EXPECT_TRUE(form->findChild<QWidget*>(name)) << name.toStdString();
    QStringList chain;
    QWidget* widget = form->findChild<QWidget*>(expected.first());
    // Qt's focus chain is a ring through all widgets of the window, including ones outside the
    // table, so other names are passed over and repeats ignored. The walk ends when all the names
    // are found; the limit of 2000 steps ends it when one is missing, and the comparison below
    // then shows which.
    for (int steps = 0; widget && steps < 2000 && chain.size() < expected.size(); ++steps) {
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(chain, expected);
    // Looks at the direct neighbour, without the filter used above: the last button must lead
    // straight to the first navigation combo.
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("ButNMD_DTO"))->nextInFocusChain()->objectName(),
              QStringLiteral("CobODD"));

    // Searching as QPushButton checks the type along with the name; a control of another class
    // under the same name would not be found.
    for (const char* name : {"ButUlOdd", "ButAkce", "ButZaloh", "ButPror", "ButTV", "ButTO", "ButZales",
                             "ButNacPlochy", "Button9", "Button8", "ButVardo", "ButSvet", "ButHlavLHC", "ButBezl",
                             "ButCisPHS", "ButCoJeNov", "ButPrOdd", "ButPrDil", "ButPrPor", "ButPrPSK", "ButPrEtaz",
                             "ButKopPor", "ButKopPSK", "ButNMD_DTO"})
        EXPECT_TRUE(form->findChild<QPushButton*>(QString::fromLatin1(name))) << name;
    for (const char* name : {"Panel1", "LFileVersion", "LPopisVerze", "LZadnaSkupina", "L_Odkor", "LPSK", "LEtaz", "LHS"})
        EXPECT_TRUE(form->findChild<QWidget*>(QString::fromLatin1(name))) << name;

    EXPECT_EQ(form->ActionMenu()->objectName(), QStringLiteral("PopupMenu1"));
    EXPECT_EQ(ActionTexts(form->ActionMenu()),
              (QStringList{QStringLiteral("Výpočet zastoupení, zakmenění"), QStringLiteral("Výpočet bonit"),
                           QStringLiteral("Určení kategorie porostu , zvl.statutu a ochr. přírody"),
                           QStringLiteral("Určení hospodářského souboru"), QStringLiteral("Návrh hospodářských opatření"),
                           QStringLiteral("Uprav ID v ODDELENI.DB"), QStringLiteral("Vlož porost do dílce")}));
    EXPECT_EQ(form->CodeListMenu()->objectName(), QStringLiteral("PopupCisPHS"));
    const QStringList codeLists = ActionTexts(form->CodeListMenu());
    // The code lists are checked by their number and both ends, unlike the action menu, which is
    // compared in full.
    EXPECT_EQ(codeLists.size(), 12);
    EXPECT_EQ(codeLists.first(), QStringLiteral("Číselníky hosp.souborů"));
    EXPECT_EQ(codeLists.last(), QStringLiteral("Ktg, zvlst a ochr. prir."));

    // "Svět" needs no unit: the main tool opens the explorer on the world.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("ButSvet")), Qt::LeftButton);
    // Lets the event loop run, so that work queued by the click is done before the windows are
    // searched.
    QTest::qWait(20);
    script::TExplorerForm* explorer = nullptr;
    // The explorer is looked for among the application's top-level windows rather than under the
    // form, because it is a window of its own.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<script::TExplorerForm*>(top))
            explorer = found;
    ASSERT_TRUE(explorer);
    explorer->close();

    // Shown without a data directory in vzv.ini, the window says so and closes;
    // the missing cursor rules of the program directory were reported before.
    form->show();
    QTest::qWait(20);
    const QStringList errors = ui.Texts(QStringLiteral("error"));
    // Both the count and the order matter: the cursor file message comes first and the data
    // directory message last. The assertion guards first() and last() against an empty list.
    ASSERT_EQ(errors.size(), 2) << errors.join("\n").toStdString();
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Skriptový soubor "))) << errors.first().toStdString();
    // The path between the two checked ends depends on where the program directory is, so it is
    // left out of the comparison.
    EXPECT_TRUE(errors.first().endsWith(QStringLiteral("PohKurz.kem nenalezen !"))) << errors.first().toStdString();
    EXPECT_EQ(errors.last(), QStringLiteral("V adresáři \"\" nejsou data LHP"));
    EXPECT_FALSE(form->isVisible());
    // Comes last because the checks above still use the form and tool that the shell set up.
    framework::Free(script::World());
}

TEST(MainForm, PlacesFieldsCombosLabelsAndButtonsByTheLayoutRules)
{
    TProgramDir dir;
    TMainForm form(dir.dir.path());
    EXPECT_EQ(form.size(), QSize(721, 519));
    EXPECT_EQ(Place(form, "Panel1"), QRect(0, 26, 702, 455));
    struct Case {
        const char* name;
        QRect place;
    };
    // Places are x, y, width, height. Worked through: ButPrOdd stands at 11 + 21 + 2 = 34 under
    // CobODD; ButKopPor at 83 + 22 + 22 / 8 = 107; ButNMD_DTO is 20 x 1.3 = 26 high; the species
    // grid starts at 286 + 19 + 2 = 307 and is 702 - 98 = 604 wide. The two grids on the right
    // differ in width but both end at 701.
    const Case cases[] = {
        {"ButUlOdd", {0, 0, 73, 25}},
        {"ButSvet", {531, 0, 33, 25}},
        {"ButHlavLHC", {628, 0, 69, 16}},
        {"StGrm1ODD", {6, 12, 35, 19}},       // field top = label top + 11
        {"CobODD", {6, 11, 51, 21}},          // navigation combo under its field
        {"StGrm1MAJ_KOD", {219, 12, 59, 19}},
        {"CobMAJ_KOD", {219, 11, 74, 21}},    // code-list combo: field width + 15
        {"StGrm1POR_TEXT", {6, 65, 689, 22}}, // below the second stand row + 3
        {"StGrm1TxtNepis", {6, 222, 685, 22}},
        {"CobMunPSK", {6, 97, 120, 21}},
        {"StGrm1ETAZ_PP", {68, 286, 59, 19}},
        {"ButPrOdd", {6, 34, 22, 20}},        // below its level's combo + 2
        {"ButPrPor", {83, 34, 22, 20}},       // stand combo left - half its width
        {"ButKopPor", {107, 34, 22, 20}},     // beside it, a width / 8 apart
        {"ButPrPSK", {6, 120, 22, 20}},
        {"ButKopPSK", {35, 120, 22, 20}},
        {"ButNMD_DTO", {656, 162, 44, 26}},   // 1.3 x high, above the stand-group text
        {"ButPrEtaz", {6, 277, 22, 20}},
        {"stGrmKategorie1", {365, 12, 60, 52}},
        {"stGrmDrevina", {0, 307, 604, 133}}, // 2 below StGrm1ETAZ_PP, panel width - 98
        {"stGrmZalesneni", {602, 307, 99, 133}},
        {"stGrmPoskozeni", {597, 307, 104, 133}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Place(form, c.name), c.place) << c.name;

    // A label is centred on its code-list combo, or on its field without one.
    const QRect combo = Place(form, "CobMAJ_KOD");
    const QLabel* owner = form.LabelOf(QStringLiteral("StGrm1MAJ_KOD"));
    // Written with the same integer halves as a left edge: for the combo at 219, 74 wide, the
    // centre is 219 + 37 = 256, less half the label's width. The label's own width depends on the
    // font, so it is read and not fixed here.
    EXPECT_EQ(owner->x(), combo.x() + combo.width() / 2 - owner->width() / 2);
    EXPECT_EQ(owner->y(), 1);
    const QRect age = Place(form, "StGrm1VEK");
    const QLabel* ageLabel = form.LabelOf(QStringLiteral("StGrm1VEK"));
    EXPECT_EQ(ageLabel->x(), age.x() + age.width() / 2 - ageLabel->width() / 2);
    EXPECT_EQ(form.LabelOf(QStringLiteral("StGrm1PSK"))->x(), 12);
    EXPECT_EQ(form.LabelOf(QStringLiteral("StGrm1ETAZ"))->x(), 12);

    // Limits; computed values take no typing.
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("StGrm1ODD"))->maxLength(), 4);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("StGrm1PSK_TEXT"))->maxLength(), 255);
    // Read as a dynamic property; if it were missing, toInt() would give 0 and the check would
    // fail.
    EXPECT_EQ(form.findChild<QComboBox*>(QStringLiteral("CobTV_NAL"))->property("MaxWidth").toInt(), 420);

    // The species grid shows 23 columns in the element's order, the needle column left out.
    const auto* species = form.findChild<QTableWidget*>(QStringLiteral("stGrmDrevina"));
    // Column 15 is "%" here, but holds "jhl." once the Dorlany edition is applied, so column
    // numbers depend on the edition.
    EXPECT_EQ(species->columnCount(), 23);
    EXPECT_EQ(species->horizontalHeaderItem(0)->text(), QStringLiteral("Dřev."));
    EXPECT_EQ(species->horizontalHeaderItem(15)->text(), QStringLiteral("%"));
    EXPECT_EQ(species->horizontalHeaderItem(22)->text(), QStringLiteral("RS"));
    EXPECT_EQ(species->columnWidth(22), 19);

    // Without a unit: no stand group, no edition-only control, the damage grid and in-grid combos hidden.
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("LZadnaSkupina"))->isHidden());
    for (const char* name : {"StGrm1PSK", "StGrm1PSK_P", "StGrm1LT", "CobMunPSK", "stGrm1Cil_HS", "StGrm1MNG_REZIM",
                             "stGrm1StupPriroz", "L_Odkor", "stGrmPoskozeni", "CobGEN_KLAS", "cobPOSKOZ_D"})
        EXPECT_TRUE(form.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name;
}

// The value is compared with its case, and a missing key or a missing file means the normal
// layout. The wide layout is applied after the window is created, so Ratio() stays 519 / 721 even
// when the size becomes 670 x 565.
TEST(MainForm, WideScreenOnlyForExactlyAno)
{
    struct Case {
        QByteArray ini;
        bool wide;
    };
    const Case cases[] = {
        {"[Monitor]\r\nSirokouhly=ANO\r\n", true},
        {"[Monitor]\r\nSirokouhly=ano\r\n", false},
        {"[Monitor]\r\nSirokouhly=NE\r\n", false},
        {"[Monitor]\r\n", false},
        {{}, false},
    };
    for (const Case& c : cases) {
        TProgramDir dir(c.ini);
        TMainForm form(dir.dir.path());
        SCOPED_TRACE(c.ini.toStdString());
        EXPECT_EQ(form.WideScreen(), c.wide);
        EXPECT_DOUBLE_EQ(form.Ratio(), 519.0 / 721.0); // the ratio of the window as created
        EXPECT_EQ(form.size(), c.wide ? QSize(670, 565) : QSize(721, 519));
        EXPECT_EQ(form.Panel()->size(), c.wide ? QSize(637, 485) : QSize(702, 455));
        EXPECT_EQ(Place(form, "StGrm1VEK").height(), c.wide ? 22 : 19);
        EXPECT_EQ(Place(form, "StGrm1PSK_TEXT").height(), 22);
        // The grid gains as much height as the panel does: 163 - 133 = 485 - 455 = 30.
        EXPECT_EQ(Place(form, "stGrmDrevina").height(), c.wide ? 163 : 133);
        EXPECT_EQ(Place(form, "stGrmDrevina").width(), c.wide ? 637 - 98 : 702 - 98);
        // Buttons: left and width x 0.82, halves to the even neighbour (75 x 0.82 = 61.5).
        EXPECT_EQ(Place(form, "ButAkce"), c.wide ? QRect(62, 0, 34, 25) : QRect(75, 0, 41, 25));
        // 73 x 0.82 = 59.86, rounded to 60.
        EXPECT_EQ(Place(form, "ButUlOdd").width(), c.wide ? 60 : 73);
    }
}

// Without an edition the year is 2000 plus the major version. Velbor or Mirtal alone gives 2003
// instead; the Dorlany and Kravnik cases have no year, which leaves two spaces in the title. With
// two editions set, one name is shown: Kravnik or Dorlany wins over Velbor. The space before the
// directory stays when the directory is empty.
TEST(MainForm, TitleNamesTheVersionOrTheLastEditionAndTheDataDirectory)
{
    struct Case {
        int major;
        TEditions editions;
        const char* directory;
        const char* title;
    };
    const Case cases[] = {
        {9, {}, "", "Zevlo 2009 "},
        {12, {}, "/data/lhc", "Zevlo 2012 /data/lhc"},
        {9, {.velbor = true}, "d", "Zevlo 2003 Verze pro Velbor d"},
        {9, {.mirtal = true}, "d", "Zevlo 2003 Verze pro Mirtal d"},
        {9, {.dorlany = true}, "d", "Zevlo  Verze pro Dorlany d"},
        {9, {.velbor = true, .kravnik = true}, "d", "Zevlo  Verze pro Kravnik d"},
        {9, {.velbor = true, .dorlany = true}, "d", "Zevlo  Verze pro Dorlany d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainFormTitle(c.major, c.editions, QString::fromLatin1(c.directory)), QString::fromLatin1(c.title));
}

TEST(MainForm, DorlanyEditionShowsItsControls)
{
    TProgramDir dir;
    TMainForm form(dir.dir.path());
    form.ApplyEditions({.dorlany = true}, QStringLiteral("/d"));
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral("Verze pro Dorlany /d")));
    EXPECT_EQ(form.LabelOf(QStringLiteral("StGrm1HS"))->text(), QStringLiteral("TVL"));
    for (const char* name : {"StGrm1MNG_REZIM", "StGrm1STR_VRS", "StGrm1ZONACE", "StGrm1CISLO_ZONY", "stGrm1Biotop"})
        EXPECT_FALSE(form.findChild<QWidget*>(QString::fromLatin1(name))->isHidden()) << name;
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("stGrmCISLO_TEL"))->isHidden());
    EXPECT_TRUE(form.LabelOf(QStringLiteral("stGrmCISLO_TEL"))->isHidden());
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("stGrm1Face"))->isHidden());
    // The needle column comes in as "jhl." after "Kv.", once only.
    const auto* species = form.findChild<QTableWidget*>(QStringLiteral("stGrmDrevina"));
    // Collects all matching positions instead of the first one, so a column inserted twice would
    // show up as a longer list.
    auto needleColumns = [species] {
        QList<int> at;
        for (int c = 0; c < species->columnCount(); ++c)
            if (species->horizontalHeaderItem(c)->text() == QLatin1String("jhl."))
                at << c;
        return at;
    };
    EXPECT_EQ(species->columnCount(), 24);
    ASSERT_EQ(needleColumns(), QList<int>{15});
    EXPECT_EQ(species->horizontalHeaderItem(14)->text(), QStringLiteral("Kv."));
    // Applying the same edition again must not insert the needle column a second time, so the
    // count stays at 24.
    form.ApplyEditions({.dorlany = true}, QStringLiteral("/d"));
    EXPECT_EQ(species->columnCount(), 24);
    // Editions can be switched back: with none set, the label returns to its normal text and the
    // edition's fields are hidden again.
    form.ApplyEditions({});
    EXPECT_EQ(form.LabelOf(QStringLiteral("StGrm1HS"))->text(), QStringLiteral("HS"));
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("StGrm1ZONACE"))->isHidden());
}

TEST(MainForm, VelborAndMirtalMoveTheirFieldsWithCombosAndLabels)
{
    struct TCase {
        TEditions editions;
        const char* field;
        int left, width;
        const char* combo; // the paired code-list combo, or nullptr
    };
    const TCase cases[] = {
        {{.velbor = true}, "StGrm1MAJ_KOD", 192, 29, "CobMAJ_KOD"},
        {{.velbor = true}, "StGrm1MAJ_DRUH", 239, 16, "CobMAJ_DRUH"},
        {{.mirtal = true}, "StGrm1PSK_V", 174, 45, nullptr},
        {{.mirtal = true}, "StGrm1SLT", 223, 23, nullptr},
        {{.mirtal = true}, "StGrm1Terenni_skupina", 249, 18, nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.field);
        TProgramDir dir;
        TMainForm form(dir.dir.path());
        // Taken before the edition is applied, because an edition changes the left edge and width
        // while top and height must stay as designed.
        const QRect designed = Place(form, c.field);
        form.ApplyEditions(c.editions);
        const QRect moved = Place(form, c.field);
        EXPECT_EQ(moved, QRect(c.left, designed.y(), c.width, designed.height()));
        const QWidget* centreOn = form.findChild<QWidget*>(QString::fromLatin1(c.combo ? c.combo : c.field));
        // The combo keeps its usual relation to the moved field: same left, one pixel higher, 15
        // wider. For StGrm1MAJ_KOD that is 29 + 15 = 44.
        if (c.combo)
            EXPECT_EQ(centreOn->geometry(), QRect(c.left, designed.y() - 1, c.width + 15, 21));
        const QLabel* label = form.LabelOf(QString::fromLatin1(c.field));
        // One pixel of difference is allowed because the halves of odd widths are cut off.
        EXPECT_LE(std::abs(label->x() + label->width() / 2 - (centreOn->x() + centreOn->width() / 2)), 1);
        form.ApplyEditions(c.editions); // a second refresh changes nothing
        EXPECT_EQ(Place(form, c.field), moved);
    }
    // The edition's places scale with the window.
    TProgramDir dir;
    TMainForm form(dir.dir.path());
    // Scaled before the edition is applied, so the edition's own numbers must be multiplied when
    // they are set: 192 x 2 = 384, 29 x 2 = 58, 239 x 2 = 478.
    form.ScaleBy(2, 1);
    form.ApplyEditions({.velbor = true});
    EXPECT_EQ(Place(form, "StGrm1MAJ_KOD").x(), 384);
    EXPECT_EQ(Place(form, "StGrm1MAJ_KOD").width(), 58);
    EXPECT_EQ(Place(form, "StGrm1MAJ_DRUH").x(), 478);
}

TEST(MainForm, AWideListOpensFurtherLeftWhenItWouldPassTheRightEdge)
{
    TProgramDir dir;
    TMainForm form(dir.dir.path());
    struct TCase {
        const char* combo;
        int maxLeft;
    };
    // Window 721 wide: a list opens at 721 - widest - 10 when left + widest > 711.
    for (const TCase& c : {TCase{"CobKU_KOD", 721 - 200 - 10}, TCase{"CobTO_DUVOD", 721 - 210 - 10},
                           TCase{"CobLVS", -1111}, TCase{"CobSDR_POR", -1111}}) {
        SCOPED_TRACE(c.combo);
        auto* combo = form.findChild<forest::ui::TComboBoxCiselnik*>(QString::fromLatin1(c.combo));
        ASSERT_TRUE(combo);
        // CobKU_KOD may open 200 wide, so its list starts at 511; CobTO_DUVOD with 210 starts at
        // 501. The other two get no computed left edge.
        EXPECT_EQ(combo->MaxLeft, c.maxLeft);
    }
}

TEST(MainForm, ResizeKeepsTheProportions)
{
    // Height over width, so a width times the ratio gives the matching height.
    const double ratio = 519.0 / 721.0;
    struct Case {
        QSize proposed;
        QSize result;
        int m, d;
    };
    // The side that grew by the smaller factor decides and the other is rounded to fit. For 800 x
    // 600 the factors are 1.11 and 1.16, so the height becomes 800 x 519 / 721 = 576. For 1000 x
    // 600 the width becomes 600 x 721 / 519 = 834. The scale m/d is the new height over the old,
    // or 1/1 when the height did not change.
    const Case cases[] = {
        {{900, 519}, {900, 519}, 1, 1},                 // only the width: unchanged, not scaled
        {{800, 600}, {800, 576}, 576, 519},   // the height grows more: the width decides
        {{1000, 600}, {834, 600}, 600, 519},  // the width grows more: the height decides
        {{721, 400}, {556, 400}, 400, 519},   // smaller
        {{1442, 1038}, {1442, 1038}, 1038, 519}, // both double
    };
    for (const Case& c : cases) {
        const TProportionalResize fit = KeepProportions({721, 519}, c.proposed, ratio);
        EXPECT_EQ(fit.size, c.result) << c.proposed.width() << "x" << c.proposed.height();
        EXPECT_EQ(fit.m, c.m);
        EXPECT_EQ(fit.d, c.d);
    }

    platform::ScriptedInteraction ui;
    TProgramDir dir;
    TMainForm form(dir.dir.path());
    form.show();
    QTest::qWait(20);
    form.show(); // without data the first show closes the window; the layout stays
    QTest::qWait(20);
    // Read once the form is shown and settled, so that the doubling below is measured from the
    // final layout.
    const QRect field = Place(form, "StGrm1ETAZ_PP");
    // The form has to be visible here: Qt holds back a hidden widget's resize event until it is
    // shown. The factors are 2 and 2.12, so the width decides and 1100 is cut to 1038.
    form.resize(1442, 1100); // twice the width, more than twice the height: the height follows
    QTest::qWait(20);
    EXPECT_EQ(form.size(), QSize(1442, 1038));
    EXPECT_EQ(Place(form, "StGrm1ETAZ_PP"), QRect(field.x() * 2, field.y() * 2, field.width() * 2, field.height() * 2));
}

TEST(MainForm, ScalingResizesFieldsCombosGridsAndFaces)
{
    TProgramDir dir;
    TMainForm form(dir.dir.path());
    auto* codeList = form.findChild<forest::ui::TComboBoxCiselnik*>(QStringLiteral("CobKU_KOD"));
    auto* species = form.findChild<forest::ui::TStringGridMuj*>(QStringLiteral("stGrmDrevina"));
    // The sizes before scaling are saved first, since ScaleBy overwrites them in place.
    const int rowHeight = species->verticalHeader()->defaultSectionSize();
    const int firstColumn = species->columnWidth(0);
    const int widest = codeList->MaxWidth;
    form.ScaleBy(2, 1);
    // A field over a combo is the combo's width less 15, a level field too.
    for (const auto& [field, combo] : {std::pair{"StGrm1LVS", "CobLVS"}, std::pair{"StGrm1ODD", "CobODD"},
                                       std::pair{"StGrm1KU_KOD", "CobKU_KOD"}}) {
        SCOPED_TRACE(field);
        // The gap of 15 is not scaled. A combo grown from 51 to 102 carries a field of 87, whereas
        // doubling the field's own 35 would give 70.
        EXPECT_EQ(Place(form, field).width(), Place(form, combo).width() - 15);
    }
    EXPECT_EQ(codeList->MinWidth, codeList->width());
    EXPECT_EQ(codeList->MaxWidth, widest * 2);
    // The margin of 10 stays unscaled as well: with a widest list of 200 this is 1442 - 400 - 10 =
    // 1032, not twice 511.
    EXPECT_EQ(codeList->MaxLeft, 721 * 2 - widest * 2 - 10); // it would pass the scaled right edge
    EXPECT_EQ(species->verticalHeader()->defaultSectionSize(), rowHeight * 2);
    EXPECT_EQ(species->PrvniRadaHeigth, 24);
    EXPECT_EQ(species->TitleFont.pointSize(), 14);
    EXPECT_EQ(species->columnWidth(0), firstColumn * 2);
    // A label grown past 7 points takes the face of the larger size.
    EXPECT_EQ(form.LabelOf(QStringLiteral("StGrm1VEK"))->font().family(),
              QFont(platform::print::SubstituteFontFamily(QStringLiteral("MS Sans Serif"))).family());
}

} // namespace
} // namespace melvoj
