// The main window of Brandul: its title, controls and menu tree, its
// opening of the unit and the font it keeps, and the numbering of outputs.
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/previewforms.h"
#include "programs/brandul/shell/printersetupdialog.h"
#include "programs/brandul/shell/tests/sampleunit.h"
#include "tools/lhcinfo/tests/damagedsets.h"

#include "forest/model/settings.h"
#include "platform/ini/inifile.h"
#include "platform/print/printer.h"
#include "platform/ui/scriptedinteraction.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace brandul {
namespace {

// Each case sets a different mix of flags on the same "09" and path. With the first two flags both
// set the title names Mirtal, not Velbor, so a later flag overrides an earlier one. Just the case
// without flags shows the year from "09"; the Velbor and Mirtal titles read 2003, and the Dorlany
// and Kravnik ones carry no year.
TEST(BrandulTitle, EditionFlagsLastOneWins)
{
    struct TCase {
        TEdice edice;
        const char* title;
    };
    const TCase cases[] = {
        {{}, "Brandul 2009 D:/DATA"},
        {{true, false, false, false}, "Brandul 2003 Verze pro Velbor D:/DATA"},
        {{true, true, false, false}, "Brandul 2003 Verze pro Mirtal D:/DATA"},
        {{false, true, true, false}, "Brandul Verze pro Dorlany D:/DATA"},
        {{true, false, false, true}, "Brandul Verze pro Kravnik D:/DATA"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(BrandulTitle(QStringLiteral("09"), c.edice, QStringLiteral("D:/DATA")), QString::fromUtf8(c.title));
}

// Job 1 keeps the name as given, so a single print lands exactly where it was asked for. From job
// 2 on, "-k" goes before the extension, or at the end when there is none: "kniha" with 2 becomes
// "kniha-2".
TEST(NumberedOutput, JobKGetsItsNumberBeforeTheExtension)
{
    struct TCase {
        const char* base;
        int k;
        const char* name;
    };
    // The folder "a.b" has a dot of its own, so a number put at the first dot of the path would
    // end up in the folder name.
    const TCase cases[] = {
        {"kniha.pdf", 1, "kniha.pdf"},       {"kniha.pdf", 2, "kniha-2.pdf"},
        {"/t/a.b/kniha.pdf", 3, "/t/a.b/kniha-3.pdf"}, {"kniha", 2, "kniha-2"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(NumberedOutput(QString::fromUtf8(c.base), c.k), QString::fromUtf8(c.name));
}

// The caption picks the form: "FPTCanvas" gets the form of that name, and the other captions tried
// here get FCanvOR.
TEST(PreviewForms, EachPreviewHasItsImageForm)
{
    // The sides differ from each other and from 1500, so an image sized to the picture cannot be
    // mistaken for the fixed square of FPTCanvas.
    QImage obraz(2000, 900, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    struct TCase {
        const char* caption;
        const char* form;
        QSize image;       // the size of Image1
        bool stretches;    // the picture stretched to the image
        bool maximised;
    };
    // The first caption has double spaces that must reach the window title unchanged. It names no
    // form, which shows FCanvOR to be the choice for an ordinary caption.
    const TCase cases[] = {
        {"Výběr tisku hospodářské  knihy  pro  GMB", "FCanvOR", QSize(2000, 900), false, true},
        {"FCanvOR", "FCanvOR", QSize(2000, 900), false, true},
        {"FPTCanvas", "FPTCanvas", QSize(1500, 1500), true, false},
    };
    for (const TCase& c : cases) {
        const auto form = PreviewForm(obraz, QString::fromUtf8(c.caption));
        EXPECT_EQ(form->objectName(), QString::fromLatin1(c.form)) << c.caption;
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption)) << c.caption;
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white)) << c.caption;
        EXPECT_EQ(form->windowState().testFlag(Qt::WindowMaximized), c.maximised) << c.caption;
        auto* image = form->findChild<QLabel*>(QStringLiteral("Image1"));
        ASSERT_NE(image, nullptr) << c.caption;
        EXPECT_EQ(image->size(), c.image) << c.caption;
        EXPECT_EQ(image->hasScaledContents(), c.stretches) << c.caption;
        // The label keeps the picture at its full 2000 x 900 even where it is stretched; the
        // scaling belongs to the painting and loses no pixels of the source.
        EXPECT_EQ(image->pixmap().size(), obraz.size()) << c.caption;
    }
}

// FPTCanvas holds the printer set-up dialog: executing it sets up the
// program's printer and answers the user's choice; FCanvOR holds none.
TEST(PreviewForms, TheAreaTablePreviewHoldsAPrinterSetupDialog)
{
    QImage obraz(10, 10, QImage::Format_RGB32);
    // The form is a temporary that dies with this statement, so the found pointer may be compared
    // with nullptr but not kept.
    EXPECT_EQ(PreviewForm(obraz, QStringLiteral("FCanvOR"))->findChild<TPrinterSetupDialog*>(), nullptr);
    const auto form = PreviewForm(obraz, QStringLiteral("FPTCanvas"));
    auto* dialog = form->findChild<TPrinterSetupDialog*>(QStringLiteral("PrinterSetupDialog1"));
    ASSERT_NE(dialog, nullptr);
    // Both answers are tried, so an Execute that returned a constant would fail one of the two
    // rounds.
    for (const bool potvrzeno : {true, false}) {
        platform::print::TPrinter* nastavena = nullptr;
        // The hook takes the place of the real set-up dialog, which would wait for a user. It
        // captures locals of this round by reference, so it has to be taken out again before the
        // round ends.
        platform::print::SetPrinterSetupHookForTests([&](platform::print::TPrinter& p) {
            nastavena = &p;
            return potvrzeno;
        });
        EXPECT_EQ(dialog->Execute(), potvrzeno);
        platform::print::SetPrinterSetupHookForTests(nullptr);
        // Addresses are compared because the dialog must work on the program's one shared printer;
        // setting up a copy would have no effect on later prints.
        EXPECT_EQ(nastavena, &platform::print::Printer());
    }
}

// The window is built on a directory that does not exist, so the font and the switches checked
// here are the values it has without a vzv.ini.
TEST(FVybHkPt, ControlsAndMenuTreeByName)
{
    TFVybHkPt window(QStringLiteral("/nonexistent"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tisky hospodářských knih a plochových tabulek"));
    EXPECT_TRUE(window.findChild<QCheckBox*>(QStringLiteral("Ch_Odkor"))->isChecked());
    EXPECT_EQ(window.findChild<QCheckBox*>(QStringLiteral("Ch_UkonTisk"))->text(), QStringLiteral("Ukončovat tisk"));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Ed_Font"))->text(), QStringLiteral("Arial CE"));
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("LFileVersion"))->text().startsWith(QStringLiteral("Verze:")));
    // The window is never shown, so isVisible would be false for all its controls. isHidden is
    // true just for a child that was hidden explicitly.
    EXPECT_TRUE(window.findChild<QLineEdit*>(QStringLiteral("Edit1"))->isHidden());
    struct TItem {
        const char* menu;
        const char* name;
        const char* caption;
    };
    // A null menu means that the command hangs directly on the bar. Captions are compared to the
    // letter, with the double space in "80 let  (bez" and the space at the end of "XLS ".
    const TItem items[] = {
        {nullptr, "BranduldleGMB1", "HK dle GMB"},
        {nullptr, "BranduldleKORV1", "HK dle KORV"},
        {"DoplujcsestavydleGMB1", "Provevpoty1", "Proveď výpočty"},
        {"SestavydleGMBdoXSL1", "Tbaobnovnpod80letbezoznHS1", "Těžba obnovní pod 80 let  (bez ozn. HS)"},
        {"kolyLHP1", "Vchovadohromady2", "Výchova dohromady XLS "},
        {"Uznanporosty1", "Ahoj1", "Žádost o vypracování posudku dle Lomdara"},
        {"Plnpe1", "DsledndleVyhl602008sb1", "Důsledně dle vyhl. č.60/2008 sb."},
        {"Dotace1", "Vldnnazen1", "Vládní nařízení č."},
    };
    QMenuBar* bar = window.findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    ASSERT_NE(bar, nullptr);
    for (const TItem& item : items) {
        // The two branches have different pointer types; the cast gives them QObject as the common
        // one.
        QObject* owner = item.menu ? static_cast<QObject*>(bar->findChild<QMenu*>(QString::fromLatin1(item.menu))) : bar;
        ASSERT_NE(owner, nullptr) << item.menu;
        // The menu itself may sit at any depth, but the command must be its direct child. A
        // recursive search would also accept a command that had slipped into a submenu.
        auto* action = owner->findChild<QAction*>(QString::fromLatin1(item.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
    }
    EXPECT_EQ(bar->actions().size(), 11);
}

// Four commands are triggered and four equal messages expected, so the comparison catches a
// command that stays silent as well as one that reports twice.
TEST(FVybHkPt, ReportCommandsAreNotYetAvailable)
{
    // Stands in for the user and records the messages by kind, so it has to live while the
    // commands are triggered.
    platform::ScriptedInteraction ui;
    TFVybHkPt window(QStringLiteral("/nonexistent"));
    for (const char* name : {"Provevpoty1", "Vldnnazen1", "SepOr1", "BranduldleGMB1"})
        window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")),
              QStringList(4, QStringLiteral("Tento příkaz zatím není v programu k dispozici.")));
}

TEST(FVybHkPt, OpensTheUnitKeepsTheFontAndDrivesTheBarkSwitch)
{
    testing::TSampleUnit unit;
    // The font must be in the file before the window opens the unit, since the window is expected
    // to take it from there and pass it to the forms.
    platform::IniFile(unit.VzvIni()).WriteString(QStringLiteral("DATABASE"), QStringLiteral("FontHospKnihy"),
                                                 QStringLiteral("Times New Roman CE"));
    {
        // The window lives in a block of its own, so it is closed and destroyed before the file is
        // read back below.
        TFVybHkPt window(unit.bin);
        QString chyba;
        ASSERT_TRUE(window.OtevriData(unit.data, chyba)) << chyba.toStdString();
        EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Brandul ")));
        EXPECT_TRUE(window.windowTitle().endsWith(QLatin1Char(' ') + unit.data));
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), unit.data);
        EXPECT_EQ(window.PredaniPro(QStringLiteral("FVybTisk")).font, QStringLiteral("Times New Roman CE"));
        // The switch starts checked, which means stocks without bark; one click unchecks it and
        // the model setting must follow at once.
        EXPECT_TRUE(forest::NastaveniModelu().ZasobyBezKury);
        window.findChild<QCheckBox*>(QStringLiteral("Ch_Odkor"))->click();
        EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury);
        window.findChild<QCheckBox*>(QStringLiteral("Ch_UkonTisk"))->click();
        EXPECT_FALSE(window.PredaniPro(QStringLiteral("FVybTisk")).ukoncovatTisk);
        // The new font is only typed in here; Zavri follows, and the file must then hold it in
        // place of Times New Roman CE.
        window.findChild<QLineEdit*>(QStringLiteral("Ed_Font"))->setText(QStringLiteral("Courier CE"));
        window.Zavri();
    }
    // The model settings are shared by the whole process, so the switch is put to false for the
    // tests that run after this one, even if the expectation after the click failed.
    forest::NastaveniModelu().ZasobyBezKury = false;
    EXPECT_EQ(platform::IniFile(unit.VzvIni()).ReadString(QStringLiteral("DATABASE"), QStringLiteral("FontHospKnihy")),
              QStringLiteral("Courier CE"));
}

// The walk hands over every compartment of ODDELENI.DB in its order, loaded
// (the one loaded by number before included), tells whether more follow, and
// starts again from the first on the next run.
class CompartmentWalk : public testing::TOpenedSample {};

TEST_F(CompartmentWalk, EveryCompartmentInTableOrderAndAgain)
{
    const QStringList cisla = CislaOddeleni(celek_);
    // With fewer than two compartments the walk would have no next one, and the flag for more to
    // follow could never be true.
    ASSERT_GE(cisla.size(), 2);
    // The first run starts with compartment 1 loaded by the fixture, the second with what the
    // first left loaded. Both must free it, or the set would refuse that number.
    for (int beh = 0; beh < 2; ++beh) {
        QStringList nactena;
        std::vector<bool> dalsi;
        ProjdiOddeleni(celek_, QStringLiteral("Oddělení "), [&](forest::TOddeleni* odd, bool jesteDalsi) {
            // A failed ASSERT leaves just this callback, not the test. The walk goes on and the
            // list of numbers then comes out too short.
            ASSERT_NE(odd, nullptr);
            nactena << QString::number(odd->ODD);
            dalsi.push_back(jesteDalsi);
            // The one handed over is the unit's only loaded compartment.
            EXPECT_EQ(Prvky<forest::TOddeleni>(celek_.LHC()->GetOddeleniMN()).size(), 1u);
        });
        EXPECT_EQ(nactena, cisla) << "run " << beh;
        // For three compartments the expected flags are true, true, false.
        std::vector<bool> ocekavane(size_t(cisla.size()), true);
        ocekavane.back() = false;
        EXPECT_EQ(dalsi, ocekavane);
    }
    // Covers both runs and the load in the fixture, as the recorder was there before SetUp.
    EXPECT_TRUE(ui_.Texts(QStringLiteral("warn")).isEmpty());
}

// A compartment that does not load is reported with the loader's message
// and as missing, handed over as none, and the walk goes on to the next.
TEST(CompartmentWalkDamaged, ACompartmentThatDoesNotLoadIsReportedAndTheWalkGoesOn)
{
    testing::TSampleUnit unit;
    // The damage is done to the working copy, before the unit is opened; the samples themselves
    // stay as they are.
    lhcinfo::testy::Poskod(unit.data, QStringLiteral("DILEC.DB"),
                           {.TextovySloupec = QStringLiteral("ID"), .TextPrvnihoRadku = QStringLiteral("x1")});
    forest::RegisterForestModelClasses();
    platform::ScriptedInteraction ui;
    forest::TLesniCelek celek;
    QString chyba;
    ASSERT_TRUE(celek.Otevri(unit.data, chyba)) << chyba.toStdString();
    const QStringList cisla = CislaOddeleni(celek);
    QStringList predane, chybejici;
    std::vector<bool> dalsi;
    ProjdiOddeleni(celek, QStringLiteral("Oddělení "), [&](forest::TOddeleni* odd, bool jesteDalsi) {
        // A dash keeps the place of a compartment that did not load, so entry i always belongs to
        // number i. With numbers 1, 2, 3 and a damaged 2 the list is 1, -, 3.
        predane << (odd ? QString::number(odd->ODD) : QStringLiteral("-"));
        dalsi.push_back(jesteDalsi);
    });
    ASSERT_EQ(predane.size(), cisla.size());
    for (int i = 0; i < cisla.size(); ++i)
        if (predane[i] == QStringLiteral("-"))
            chybejici << cisla[i];
        else
            EXPECT_EQ(predane[i], cisla[i]);
    ASSERT_EQ(chybejici.size(), 1) << predane.join(' ').toStdString();
    EXPECT_EQ(dalsi.back(), false);
    // The missing compartment counts as a step of its own, so the flag is still true for all calls
    // but the last.
    EXPECT_EQ(std::count(dalsi.begin(), dalsi.end(), true), cisla.size() - 1);
    const QStringList varovani = ui.Texts(QStringLiteral("warn"));
    // One warning comes from the loader and one from the walk, in that order, so the reason is
    // read before the number it concerns.
    ASSERT_EQ(varovani.size(), 2) << varovani.join('|').toStdString();
    EXPECT_TRUE(varovani[0].contains(QStringLiteral("nelze načíst"))) << varovani[0].toStdString();
    EXPECT_EQ(varovani[1], QStringLiteral("Oddělení ") + chybejici[0] + QStringLiteral(" není v databázi."));
}

TEST(FVybHkPt, DataThatDoNotOpenGiveTheMessage)
{
    // The unit has data but no vzv.ini, so an empty path finds nothing to fall back on.
    testing::TSampleUnit unit;
    TFVybHkPt window(unit.bin);
    QString chyba;
    EXPECT_FALSE(window.OtevriData({}, chyba)); // vzv.ini names no data
    EXPECT_EQ(chyba, QStringLiteral("Neúspěšné otevření souboru s údaji."));
    EXPECT_FALSE(window.OtevriData(unit.dir.path() + QStringLiteral("/nic"), chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

} // namespace
} // namespace brandul
