// The dialogs reached from the main window's buttons, fields and menu items.
#include "programs/melvoj/dialogs/tests/sampleeditor.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"

#include "dialogs/phspom/phspom.h"
#include "forest/base/obecnylesniprvek.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/settings.h"
#include "forest/model/unittree.h"
#include "forest/ui/jednopole.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "programs/melvoj/dialogs/landrows.h"
#include "programs/melvoj/dialogs/managementsets.h"
#include "programs/melvoj/dialogs/natureprotection.h"
#include "programs/melvoj/dialogs/separatetables.h"
#include "programs/melvoj/dialogs/standcategories.h"
#include "programs/melvoj/dialogs/unitheader.h"
#include "programs/melvoj/unitsession.h"
#include "storage/paradox98/ovr98.h"
#include "platform/print/font.h"
#include "platform/ui/scriptedinteraction.h"

#include "forest/ui/comboboxy.h"
#include "forest/ui/stringgridmuj.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace melvoj {
namespace {

using testing::TEditor;
using testing::TWorkingCopy;

// Finds a menu command by its exact caption, so a changed caption breaks the tests that use it.
// The result is nullptr when no action matches.
QAction* MenuItem(TMainForm& form, const QString& text)
{
    for (QAction* action : form.CodeListMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Looks a control up by object name and type together; a control of another class under the same
// name gives nullptr.
template <class T>
T* In(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

TEST(MainDialogs, NmdDtoJoinsTheThreeTextsIntoTheGroupText)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    forest::TObecnyLesniPrvek* psk = editor.form->CurrentAt(TLevel::StandGroup);
    ASSERT_TRUE(psk);
    // The mark is cleared first, so that finding it set at the end is the work of the dialog.
    psk->SetBylEditovan(false);

    struct Case {
        QString pozn, nmd, dto;
        bool save;
        QString expected; // the group text afterwards
    };
    const QString before = psk->GetPropertyAsString("PSK_TEXT");
    // The parts are trimmed and each of the two tags brings its own leading blank. "Mokro " with
    // "skalnatý svah" gives "Mokro NMD:skalnatý svah", while an empty note leaves the blank in
    // front, as in " DTO:kůrovec".
    for (const Case& c : std::vector<Case>{
             {"Mokro", "  ", "", false, before},                 // "Neukládat" keeps the text
             {"Mokro ", "skalnatý svah", "", true, "Mokro NMD:skalnatý svah"},
             {"", "", "kůrovec", true, " DTO:kůrovec"},
             {"Mokro", "svah", "kůrovec", true, "Mokro NMD:svah DTO:kůrovec"},
         }) {
        SCOPED_TRACE(c.expected.toStdString());
        // The three fields are overwritten in each case, so it does not matter what the dialog
        // took over from the group text of the case before.
        WhenShown([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Poznámka u porostní skupiny");
            In<QComboBox>(dialog, "CombPozn")->setEditText(c.pozn);
            In<QComboBox>(dialog, "CombNMD")->setEditText(c.nmd);
            In<QComboBox>(dialog, "CombDTO")->setEditText(c.dto);
            In<QPushButton>(dialog, c.save ? "ButUloz" : "ButNeukl")->click();
        });
        editor.Get<QPushButton>("ButNMD_DTO")->click();
        EXPECT_EQ(psk->GetPropertyAsString("PSK_TEXT"), c.expected);
    }
    EXPECT_TRUE(psk->BylEditovan());
    // The edited property is also shown in a colour of its own, and the window's field holds the
    // text of the last case without a reload.
    EXPECT_EQ(forest::BarvaVlastnosti(psk, "PSK_TEXT"), forest::clAqua);
    EXPECT_EQ(editor.Get<QLineEdit>("StGrm1PSK_TEXT")->text(), "Mokro NMD:svah DTO:kůrovec");
    EXPECT_TRUE(ui.Texts("inform").isEmpty());
}

TEST(MainDialogs, EnteringTheGroupTextOpensTheDialogOnlyWithNmdOrDtoNotes)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    forest::TObecnyLesniPrvek* psk = editor.form->CurrentAt(TLevel::StandGroup);
    forest::TObecnyLesniPrvek* etaz = editor.form->CurrentAt(TLevel::Storey);
    ASSERT_TRUE(psk && etaz);
    auto* field = editor.Get<QLineEdit>("StGrm1PSK_TEXT");
    // The focus is moved away first, since setting it on the field that already has it would raise
    // no event. The short wait gives a deferred opening time to happen.
    auto enter = [&] {
        editor.Get<QPushButton>("ButUlOdd")->setFocus();
        field->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
    };
    int shown = 0;
    auto close = [&](QDialog& dialog) {
        ++shown;
        In<QPushButton>(dialog, "ButNeukl")->click();
    };

    psk->SetPropertyAsString("PSK_TEXT", "Mokro");
    // The dialog also opens when the storey needs soil-improving species, so the check that
    // nothing opens is made only when the sample does not ask for them. The property is compared
    // as the text "False".
    if (etaz->GetPropertyAsString("MusiBytMZD") == QLatin1String("False")) {
        enter();
        EXPECT_EQ(shown, 0) << "no notes and no soil-improving species needed: nothing opens";
    }
    psk->SetPropertyAsString("PSK_TEXT", "Mokro NMD:svah");
    WhenShown(close);
    enter();
    // Waits in steps of 10 ms, up to about half a second, and ends as soon as the dialog was
    // shown.
    for (int i = 0; i < 50 && shown == 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(shown, 1);
    // Closing the dialog gives the focus back to the field, which is again an entry. The count
    // must stay at 1 after that has been handled.
    QTest::qWait(30);
    EXPECT_EQ(shown, 1) << "the focus coming back from the dialog does not reopen it";
}

TEST(MainDialogs, TheMzdItemOpensTheTablesOfTheManagementSet)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    QAction* item = MenuItem(*editor.form, "MZD dle LT a HS");
    ASSERT_TRUE(item);
    QString title;
    // Ends up true when the button offers to create the lower table and the file is there after
    // the click. If the table exists already the button reads otherwise and the flag is set to
    // false, so the test needs a sample without that table.
    bool creates = true;
    WhenShown([&](QDialog& dialog) {
        title = dialog.windowTitle();
        auto* lower = In<QPushButton>(dialog, "Button2");
        if (lower->text() == QStringLiteral("Vytvoř dolní tabulku")) {
            lower->click(); // the data module's built-in rules make the lower table
            creates = QFile::exists(copy.phs + "/MelDRVyhl.DB");
        } else {
            creates = false;
        }
        dialog.reject();
    });
    item->trigger();
    // The title is filled inside the step, so an empty one would show that no dialog came up.
    EXPECT_EQ(title, "Meliorační a zpevňující dřeviny dle hospodářských souborů a les. typů");
    EXPECT_TRUE(creates);
}

TEST(MainDialogs, TheCategoryListOpensOnTheManagementSetAndLooksUpNames)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    QString title, name;
    bool editable = false;
    WhenShown([&](QDialog& dialog) {
        title = dialog.windowTitle();
        // TFSP_KatPor declares no Q_OBJECT, so qobject_cast cannot be used. The cast relies on
        // this menu item opening that very class.
        auto& d = static_cast<TFSP_KatPor&>(dialog);
        auto* model = d.DBGrid1->Model();
        // The row count is tested first, as an empty table has no cell whose flags could be asked
        // for.
        editable = model->rowCount() > 0 && model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable);
        // Opening the table adds the columns it lacks, so OchrJmeno has to be there whether or not
        // the sample's file had it.
        EXPECT_TRUE(d.Table1.FindField("OchrJmeno"));
        dialog.reject();
    });
    MenuItem(*editor.form, "Seznam kategorií porostů")->trigger();
    EXPECT_EQ(title, "Kategorie porostů");
    EXPECT_TRUE(editable);
    EXPECT_TRUE(ui.Texts("error").isEmpty());
}

TEST(MainDialogs, TheManagementSetListShowsTheUnitsSetsAndAsksNothingWithoutAChange)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    int rows = 0;
    QString title;
    WhenShown([&](QDialog& dialog) {
        title = dialog.windowTitle();
        rows = static_cast<TFSPCisHS&>(dialog).StGrmHSZasahPhs->rowCount();
        dialog.reject();
    });
    MenuItem(*editor.form, "Číselníky hosp.souborů")->trigger();
    EXPECT_EQ(title, "Číselník hospodářských zásahů");
    EXPECT_GT(rows, 0);
    // No event at all: closing an unchanged list neither asks nor reports.
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(MainDialogs, AnoInTheManagementSetListRewritesPhsPom)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    const QString pom = platform::ResolveInDir(copy.phs, "PHS.POM");
    QFile sample(pom);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // The whole file is kept as bytes. The handle is closed afterwards because the dialog rewrites
    // the file and the same object is opened again later.
    const QByteArray before = sample.readAll();
    sample.close();
    int rows = 0;
    WhenShown([&](QDialog& dialog) {
        auto& d = static_cast<TFSPCisHS&>(dialog);
        // Counted before the new row is added; the checks on the rewritten file build on this
        // number.
        rows = d.StGrmHSZasahPhs->rowCount();
        d.PridejRadek();
        // Queued before accept(), which puts the question while the dialog is closing.
        ui.QueueAnswer(platform::Answer::Yes);
        dialog.accept();
    });
    MenuItem(*editor.form, "Číselníky hosp.souborů")->trigger();
    ASSERT_GT(rows, 0);
    EXPECT_TRUE(ui.Texts("error").isEmpty()) << ui.Texts("error").join('\n').toStdString();
    EXPECT_TRUE(ui.Texts("warn").isEmpty()) << ui.Texts("warn").join('\n').toStdString();
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    EXPECT_NE(sample.readAll(), before);
    dialogs::TPhsPom report;
    dialogs::NactiPHSPom(copy.phs, report);
    // With 5 rows before, the added set stands at index 6 and the end mark at index 7. The mark
    // has to move behind the new set, as it closes the list.
    EXPECT_EQ(report.SeznamHS.Cislo[rows + 1], 0) << "the added set, numbered 0";
    EXPECT_EQ(report.SeznamHS.Cislo[rows + 2], dialogs::kPhsKonecSeznamu);
}

TEST(MainDialogs, TheSeparateTablesOpenOnTheDataModulesTables)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    bool bound = false;
    int tabs = 0;
    WhenShown([&](QDialog& dialog) {
        auto& d = static_cast<TFSpKtgZvlOchr&>(dialog);
        tabs = d.Stranky->count();
        // A grid without a model would mean that the page was built but not tied to its table.
        bound = d.Mrizka("DBG_PorNP")->Model() && d.Mrizka("DBG_PorKTG")->Model();
        dialog.reject();
    });
    MenuItem(*editor.form, "Ktg, zvlst a ochr. prir.")->trigger();
    EXPECT_EQ(tabs, 11);
    EXPECT_TRUE(bound);
    EXPECT_TRUE(ui.Texts("inform").isEmpty()) << "no placeholder message";
}

TEST(MainDialogs, TheProtectedAreaListOpensWritableUnderTheLock)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    {
        // The setting is appended before the editor is created, so it is in the file when the
        // settings are read. The ASSERT on the settings below confirms that it was taken up.
        QFile ini(copy.program + "/vzv.ini");
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("ZablokovatZmenyVPHS=ANO\r\n");
    }
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    ASSERT_TRUE(editor.form->Settings().ZablokovatZmenyVPHS);
    bool editable = false;
    QString title;
    WhenShown([&](QDialog& dialog) {
        title = dialog.windowTitle();
        // The lock on changes in the management set is on, yet this table can be modified: the
        // list of contractually protected areas is exempt from it.
        editable = static_cast<TCiselnikovyDialog&>(dialog).Tabulka(0).CanModify();
        dialog.reject();
    });
    MenuItem(*editor.form, "Smluv.chr.území")->trigger();
    EXPECT_EQ(title, "Smluvně chráněná území");
    EXPECT_TRUE(editable);
    EXPECT_TRUE(ui.Texts("inform").isEmpty());
}

TEST(MainDialogs, ConnectingTwiceAddsNoSecondCommand)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    const int items = editor.form->CodeListMenu()->actions().size();
    // The menu already holds the dialog commands at this point. A second call must recognise them,
    // or each item would appear twice.
    ConnectDialogCommands(*editor.form);
    EXPECT_EQ(editor.form->CodeListMenu()->actions().size(), items);
    int shown = 0;
    WhenShown([&](QDialog& dialog) {
        ++shown;
        dialog.reject();
    });
    // The button is tried as well as the menu, because its connection is separate from the list of
    // actions.
    editor.Get<QPushButton>("ButNMD_DTO")->click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ui.Texts("inform").isEmpty()) << "the placeholder message is gone";
}

QString Ini(const QString& file, const char* section, const char* key)
{
    return platform::IniFile(file).ReadString(QString::fromLatin1(section), QString::fromLatin1(key), "<none>");
}

// Reads the first record of the header table through a table object of its own, apart from the one
// the session keeps open. The value is trimmed, so padding does not disturb a comparison.
QString StoredHeaderName(const QString& data, const char* field = "LHC_NAZ")
{
    platform::db::TTable t;
    t.SetDatabaseName(data);
    t.SetTableName("LHC.DB");
    t.Open();
    t.First();
    return t.FieldByName(field).AsString().trimmed();
}

// The P0110 location: shown from PHS.INI, else vzv.ini, else "C:\"; written
// to both only when it changed beyond letter case and blanks.
TEST(HeaderDialog, TheP0110LocationIsWrittenOnlyWhenItChanged)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    const QString phsIni = copy.phs + "/PHS.INI";
    const QString vzvIni = copy.program + "/vzv.ini";
    struct Case {
        const char* phs; // BRENK in PHS.INI before (nullptr: none)
        const char* vzv; // BRENK in vzv.ini before
        const char* shown;
        const char* typed; // nullptr: left as shown
        const char* phsAfter;
        const char* vzvAfter;
    };
    // In the first two cases PHS.INI has no value, so the shown text counts as changed and goes to
    // both files though nobody typed. In the third the typed text differs by letter case and one
    // blank, so nothing is written and vzv.ini still lacks the key. In the fourth a real change
    // replaces both values.
    const Case cases[] = {
        {nullptr, "D:\\GIS\\P0110.dbf", "D:\\GIS\\P0110.dbf", nullptr, "D:\\GIS\\P0110.dbf", "D:\\GIS\\P0110.dbf"},
        {nullptr, nullptr, "C:\\", nullptr, "C:\\", "C:\\"},
        {"D:\\Gis\\P0110.dbf", nullptr, "D:\\Gis\\P0110.dbf", "d:\\gis\\ P0110.DBF", "D:\\Gis\\P0110.dbf", "<none>"},
        {"D:\\Gis\\P0110.dbf", "D:\\Gis\\P0110.dbf", "D:\\Gis\\P0110.dbf", "E:\\Jiny\\P0110.dbf", "E:\\Jiny\\P0110.dbf",
         "E:\\Jiny\\P0110.dbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Both files are put into the state of the case, deleting the key where it has none, so
        // values written by the case before do not carry over. Each IniFile ends with its loop
        // pass, before the dialog reads the files.
        for (auto [file, value] : {std::pair{phsIni, c.phs}, std::pair{vzvIni, c.vzv}}) {
            platform::IniFile ini(file);
            if (value)
                ini.WriteString("DATABASE", "BRENK", QString::fromUtf8(value));
            else
                ini.DeleteKey("DATABASE", "BRENK");
        }
        // Built directly on the session's header element, without the window's button, so no
        // question about saving the header comes into play.
        TFHla2000 dialog(*editor.form->Session()->LHC(), copy.data, copy.phs, copy.program);
        dialog.Napln();
        EXPECT_EQ(dialog.EdAdrP0110->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(dialog.EdAdrZevlo->text(), copy.data);
        if (c.typed)
            dialog.EdAdrP0110->setText(QString::fromUtf8(c.typed));
        // Writing happens on closing, so the files are compared only after done().
        dialog.done(QDialog::Accepted);
        EXPECT_EQ(Ini(phsIni, "DATABASE", "BRENK"), QString::fromUtf8(c.phsAfter));
        EXPECT_EQ(Ini(vzvIni, "DATABASE", "BRENK"), QString::fromUtf8(c.vzvAfter));
        // The four computation options are written on every close.
        for (const QString& key : KlicePocetnichVoleb())
            EXPECT_NE(Ini(phsIni, "ObecneParametry", key.toLatin1()), "<none>") << key.toStdString();
    }
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST(HeaderDialog, TheSearchStartsInTheStoredDirectoryAndKeepsTheTextOnCancel)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    TFHla2000 dialog(*editor.form->Session()->LHC(), copy.data, copy.phs, copy.program);
    dialog.EdAdrP0110->setText("Q:\\nikde\\P0110.dbf");
    // An empty path stands for a cancelled choice; the text must stay even though it names a place
    // that need not exist.
    ui.QueuePath({}); // cancelled
    dialog.NajdiP0110();
    EXPECT_EQ(dialog.EdAdrP0110->text(), "Q:\\nikde\\P0110.dbf");
    // The choice gives a directory, and the dialog adds the file name: "D:\GIS" becomes
    // "D:\GIS\P0110.dbf".
    ui.QueuePath("D:\\GIS");
    dialog.NajdiP0110();
    EXPECT_EQ(dialog.EdAdrP0110->text(), "D:\\GIS\\P0110.dbf");
}

TEST(HeaderDialog, OptionsGoThroughTheDialogAndBack)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    TFHla2000 dialog(*editor.form->Session()->LHC(), copy.data, copy.phs, copy.program);
    TVolbyHlavicky in;
    in.UkladatNaDiskPo = "PorSkupine";
    in.UrovenPloch = 2;
    // Matched regardless of letter case and the blank. The option comes back from the radio button
    // in its own spelling, "KU9mist", so the text is normalised by one pass through the dialog.
    in.Katastr = "ku9 mist";
    in.PtatSeNaUkladani = false;
    in.ZablokovatZmenyVPHS = true;
    in.BON_R_DleVyhlOcen2008 = true;
    dialog.NastavVolby(in);
    EXPECT_TRUE(dialog.RadButPSK->isChecked());
    EXPECT_TRUE(dialog.RadButNactPor->isChecked());
    EXPECT_TRUE(dialog.RadButKU9->isChecked());
    EXPECT_TRUE(dialog.RadButOddNaraz->isChecked());
    // The dialog is not shown here, so isVisible() would be false for every control. isVisibleTo()
    // tells whether the control would appear if the dialog did.
    EXPECT_FALSE(dialog.RadButPostup->isVisibleTo(&dialog));
    const TVolbyHlavicky out = dialog.Volby();
    EXPECT_EQ(out.UkladatNaDiskPo, "PorSkupine");
    EXPECT_EQ(out.UrovenPloch, 2);
    EXPECT_EQ(out.Katastr, "KU9mist");
    EXPECT_FALSE(out.PtatSeNaUkladani);
    EXPECT_TRUE(out.ZablokovatZmenyVPHS);
    EXPECT_TRUE(out.BON_R_DleVyhlOcen2008);

    // "Zobrazovat bez kůry" is in force at once, while the dialog is open.
    forest::NastaveniModelu().ZasobyBezKury = false;
    // The click changes the model's shared settings at once, without closing the dialog. The
    // second click puts the value back to false, which matters as the settings outlive this test.
    dialog.Ch_BezKury->click();
    EXPECT_TRUE(forest::NastaveniModelu().ZasobyBezKury);
    dialog.Ch_BezKury->click();
    EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury);
}

// The window's round trip: an edited header is saved on "Ano", read back on
// "Ne"; a failed save says so and keeps the mark.
TEST(HeaderDialog, TheEditedHeaderIsSavedReadBackOrKeptMarkedWhenTheSaveFails)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    forest::TLesniCelek& unit = editor.form->Session()->Unit();
    const QString original = StoredHeaderName(copy.data);
    // Only registers the step; the typing happens when the button below opens the dialog. The
    // inner lambda takes the name by value, because it runs after this helper has returned and its
    // parameter is gone.
    auto typeName = [&](const QString& name) {
        WhenShown([name](QDialog& dialog) {
            auto* field = dialog.findChild<forest::ui::TStringGridMujJednoPole*>("StGrmLHC_NAZ");
            ASSERT_TRUE(field);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, name);
            dialog.accept();
        });
    };
    auto* button = editor.Get<QPushButton>("ButHlavLHC");

    typeName("Novy celek");
    // The question comes after the dialog has closed, from the window, so the answer is queued
    // before the click.
    ui.QueueAnswer(platform::Answer::No);
    button->click();
    // "Ne" must undo the edit in memory as well: the element is read again from the table, and its
    // edit mark goes with it.
    EXPECT_EQ(unit.LHC()->GetPropertyAsString("LHC_NAZ").trimmed(), original) << "read back";
    EXPECT_FALSE(unit.LHC()->BylEditovan());
    EXPECT_EQ(StoredHeaderName(copy.data), original);
    ASSERT_EQ(ui.Texts("ask").size(), 1);
    EXPECT_EQ(ui.Texts("ask").at(0), "V hlavičce LHC byly provedeny změny .\nMají se změny uložit ?");

    typeName("Novy celek");
    ui.QueueAnswer(platform::Answer::Yes);
    button->click();
    // Compared on disk, since the element in memory holds the typed name whether or not the save
    // worked.
    EXPECT_EQ(StoredHeaderName(copy.data), "Novy celek");
    EXPECT_FALSE(unit.LHC()->BylEditovan());

    // The header table closed behind the editor's back: the save fails.
    unit.GetOvr98()->Tabulka("LHC.DB").Close();
    typeName("Treti");
    ui.QueueAnswer(platform::Answer::Yes);
    // The step and the answer are the same as in the round before; the closed table is what makes
    // the save fail.
    button->click();
    ASSERT_FALSE(ui.Texts("error").isEmpty());
    EXPECT_TRUE(ui.Texts("error").last().startsWith("Hlavičku LHC se nepodařilo uložit."));
    EXPECT_TRUE(unit.LHC()->BylEditovan()) << "the changes are offered again";
    // The table still holds the name of the last save that worked, and "Treti" stays in memory
    // alone.
    EXPECT_EQ(StoredHeaderName(copy.data), "Novy celek");
}

// The record grid shows the unit's own header element (it stays in the
// unit); a value typed there, and a name typed in its field afterwards while
// the grid still shows the old one, are both saved on "Ano".
TEST(HeaderDialog, TheRecordGridEditsTheUnitsOwnHeader)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    forest::TLesniCelek& unit = editor.form->Session()->Unit();
    forest::TObecnyLesniPrvek* header = unit.LHC();
    ASSERT_TRUE(header);
    // The step takes the element's pointer by value and compares it with the row's element, which
    // shows that the grid works on the unit's header and not on a copy.
    WhenShown([header](QDialog& dialog) {
        auto* grid = dialog.findChild<forest::ui::TStringGridMuj*>("stGrmLhc");
        ASSERT_TRUE(grid);
        // RowCount() includes the heading row: row 0 holds the property names and row 1 the one
        // header record. Cells are addressed by column first, then row.
        ASSERT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->PrvekRadku(1), header);
        ASSERT_EQ(grid->ColCount(), 24);
        EXPECT_EQ(grid->Cells(0, 0), "LHC_KOD");
        EXPECT_EQ(grid->Cells(23, 0), "LHO");
        EXPECT_EQ(grid->columnWidth(grid->SloupecProperty("LHC_NAZ")), 150);
        grid->setFocus();
        grid->SetCell(grid->SloupecProperty("ETAT"), 1);
        grid->edit(grid->currentIndex());
        // The open cell editor is a child of the grid's viewport, and it can be found only after
        // edit() was called.
        auto* cell = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(cell);
        cell->selectAll();
        QTest::keyClicks(cell, "1234");
        // Return ends the cell edit, so the value is in the element before the focus moves to the
        // name field.
        QTest::keyClick(cell, Qt::Key_Return);
        auto* name = dialog.findChild<forest::ui::TStringGridMujJednoPole*>("StGrmLHC_NAZ");
        ASSERT_TRUE(name);
        // The grid is not refreshed after this typing and still shows the old name. Closing must
        // not write that old cell back over the new one.
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "Z mrizky");
        dialog.accept();
    });
    ui.QueueAnswer(platform::Answer::Yes);
    editor.Get<QPushButton>("ButHlavLHC")->click();
    // Two edits in two controls belong to one element, so a single question covers them.
    ASSERT_EQ(ui.Texts("ask").size(), 1);
    EXPECT_EQ(unit.LHC(), header) << "the element stays the unit's";
    // Compared as a number, because the stored text may be formatted otherwise than it was typed.
    EXPECT_EQ(header->GetPropertyAsString("ETAT").trimmed().toDouble(), 1234.0);
    EXPECT_EQ(StoredHeaderName(copy.data, "ETAT").toDouble(), 1234.0);
    EXPECT_EQ(StoredHeaderName(copy.data), "Z mrizky");
    EXPECT_FALSE(header->BylEditovan());
}

TEST(HeaderDialog, AnUneditedHeaderAsksNothingAndTheOptionsReachTheWindow)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    WhenShown([](QDialog& dialog) {
        // Only options are touched here, not the header's fields, so closing must change the
        // window's settings without putting the question about saving.
        dialog.findChild<QRadioButton*>("RadButTlac")->setChecked(true);
        dialog.findChild<QRadioButton*>("RadButNactPsk")->setChecked(true);
        dialog.findChild<QCheckBox*>("Ch_ZablokovatZmenyVPHS")->setChecked(true);
        dialog.accept();
    });
    editor.Get<QPushButton>("ButHlavLHC")->click();
    EXPECT_TRUE(ui.Texts("ask").isEmpty());
    EXPECT_EQ(editor.form->Settings().UkladatNaDiskPo, "JenTlacit");
    // The button for loading down to stand groups gives level 3; the one for stands belongs to
    // level 2, as the options test shows.
    EXPECT_EQ(editor.form->Settings().AreaLevel(), 3);
    EXPECT_TRUE(editor.form->Settings().ZablokovatZmenyVPHS);
    EXPECT_EQ(editor.form->Settings().NacitatOddeleni, "NarazCele");
}

// The nature protection of the sample's current stand group.
class NatureProtection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT that fails in SetUp keeps the test body from running, so the tests can use the
        // stand group without checking it.
        ASSERT_TRUE(editor.form->Session());
        psk = editor.form->CurrentAt(TLevel::StandGroup);
        ASSERT_TRUE(psk);
    }
    // The dialog gets the session's own elements, so what is typed changes the sample's unit in
    // memory. The caller owns the dialog and must let it go before the fixture ends.
    std::unique_ptr<TFOchrPrir> Open()
    {
        return std::make_unique<TFOchrPrir>(*psk, editor.form->CurrentAt(TLevel::Compartment),
                                            editor.form->CurrentAt(TLevel::Subcompartment),
                                            editor.form->CurrentAt(TLevel::Stand), copy.program,
                                            copy.phs + "/CisSCHU.db");
    }
    // rowCount() leaves out the heading, so an empty list gives 0, unlike RowCount() of the same
    // grid.
    int Rows(forest::ui::TStringGridMuj* grid) { return grid->rowCount(); }

    // The order matters: the editor is built on the working copy, so it is declared after it and
    // destroyed before it.
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor{copy};
    forest::TObecnyLesniPrvek* psk = nullptr;
};

TEST_F(NatureProtection, TheDesignationStandsRightOfTheStandUnderItsLabel)
{
    auto d = Open();
    auto* stand = d->Pole("POR");
    auto* designation = d->Pole("Ozn");
    EXPECT_EQ(designation->x(), 134);
    // Compared with the stand field's real right edge too, so widening that field without moving
    // the designation fails.
    EXPECT_GE(designation->x(), stand->x() + stand->width());
    EXPECT_EQ(d->findChild<QLabel*>("LOzn")->x(), 134);
    // The labels' small face is drawn by the installed family of the shared substitution table.
    const QFont small = d->findChild<QLabel*>("LOzn")->font();
    // The family is taken from the substitution table rather than written here, as the font really
    // used depends on what the table gives.
    EXPECT_EQ(small.family(), platform::print::SubstituteFontFamily(QStringLiteral("Small Fonts")));
    EXPECT_EQ(small.pointSize(), 7);
    // A code field lies under its label with its combo paired to it.
    auto* po = d->Pole("PO_KOD");
    auto* combo = d->Combo("CobPO_KOD");
    EXPECT_GT(po->y(), d->findChild<QLabel*>("LPO_KOD")->y());
    EXPECT_EQ(combo->x(), po->x());
    // The combo is 15 pixels wider than the field it shares its left edge with.
    EXPECT_EQ(combo->width(), po->width() + 15);
    EXPECT_GT(combo->count(), 0) << "the bird-area code list is read";
}

TEST_F(NatureProtection, AnEmptyListGetsARowToTypeIntoThatLeavingRemovesAgain)
{
    auto d = Open();
    d->show();
    // Widgets get focus events only in the active window, and the rows are added and removed on
    // those events.
    QApplication::setActiveWindow(d.get());
    ASSERT_EQ(Rows(d->stGrmEVL), 0);
    d->stGrmEVL->setFocus();
    QApplication::processEvents();
    // Gaining the focus gave the empty list one row to type into; nothing was typed, so losing the
    // focus takes it away again.
    EXPECT_EQ(Rows(d->stGrmEVL), 1);
    d->ButTridCisOchr->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Rows(d->stGrmEVL), 0);

    // Down on the last row adds a row with code 0 once only.
    d->stGrmNPP->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(Rows(d->stGrmNPP), 1);
    QTest::keyClick(d->stGrmNPP, Qt::Key_Down);
    // The row made on entry already has code 0, so neither press adds another and the count stays
    // at 1.
    QTest::keyClick(d->stGrmNPP, Qt::Key_Down);
    EXPECT_EQ(Rows(d->stGrmNPP), 1);
    d->hide();
}

TEST_F(NatureProtection, TheSortButtonNamesTheOtherOrderAndWritesTheSwitch)
{
    // This switch is shared by the whole process and may have been left by another test, so the
    // starting order is set before the dialog reads it.
    TriditAbecedneCiselnikyOchrPrir() = true;
    auto d = Open();
    // The caption names the order a click will bring, not the current one: while sorted by name it
    // offers the sorting by number.
    EXPECT_EQ(d->ButTridCisOchr->text(), "Třídit číselniky číselně");
    d->ButTridCisOchr->click();
    EXPECT_FALSE(TriditAbecedneCiselnikyOchrPrir());
    EXPECT_EQ(d->ButTridCisOchr->text(), "Třídit číselniky abecedně");
    EXPECT_EQ(Ini(copy.program + "/vzv.ini", "DATABASE", "triditAbecedneCiselnikyOchrPrir"), "NE");
    // By code: the codes before "-" in ascending order.
    auto* combo = d->Combo("CobPO_KOD");
    ASSERT_GT(combo->count(), 1);
    // The code is what stands before the first "-" of an item, compared as a number, since as text
    // "10" would come before "9".
    EXPECT_LE(combo->itemText(0).section('-', 0, 0).trimmed().toInt(),
              combo->itemText(1).section('-', 0, 0).trimmed().toInt());
}

TEST_F(NatureProtection, AnUnknownCodeIsAskedAboutOnClosing)
{
    auto d = Open();
    d->show();
    // Set straight on the element after the dialog was opened, so the check on closing has to look
    // at the element's present value.
    psk->SetPropertyAsString("PO_KOD", "987654");
    ui.QueueAnswer(platform::Answer::No);
    // done() asks before it closes, and "Ne" makes it return with the dialog still open. The
    // second call asks again and "Ano" lets it close in spite of the bad code.
    d->done(QDialog::Accepted);
    EXPECT_TRUE(d->isVisible()) << "\"Ne\" keeps the dialog open";
    ASSERT_EQ(ui.Texts("ask").size(), 1);
    EXPECT_TRUE(ui.Texts("ask").at(0).contains("  PO=987654 ,kod není v poradku."));
    EXPECT_TRUE(ui.Texts("ask").at(0).endsWith("\nMám přesto zavřít formulář a uložit data s chybou ?\n"));
    ui.QueueAnswer(platform::Answer::Yes);
    d->done(QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(NatureProtection, EnteringTheWindowsFieldOpensTheDialogAndMarksAChange)
{
    psk->SetBylEditovan(false);
    for (int i = 0; i < 3; ++i)
        ui.QueueAnswer(platform::Answer::Yes); // whatever the codes, the dialog closes
    WhenShown([this](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Ochrana přírody");
        psk->SetPropertyAsString("PR_KOD", "4242");
        dialog.reject();
    });
    // Read after the step was registered but before the command runs it, so this is still the text
    // from before the change.
    const QString before = psk->GetPropertyAsString("OCHR_PRIR");
    MenuItem(*editor.form, "StGrm1OCHR_PRIR")->trigger();
    // The mark has to agree with the text in both directions: set when the text came out
    // different, clear when it stayed the same.
    EXPECT_EQ(psk->BylEditovan(), psk->GetPropertyAsString("OCHR_PRIR") != before);
}

// The land rows of the sample's current stand.
class LandRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(editor.form->Session());
        around.Oddeleni = editor.form->CurrentAt(TLevel::Compartment);
        around.Dilec = editor.form->CurrentAt(TLevel::Subcompartment);
        around.Porost = editor.form->CurrentAt(TLevel::Stand);
        around.ProgramDir = copy.program;
        // Deleting goes through the session and opening the protection dialog is only counted, so
        // the tests can watch the calls without another modal window.
        around.Smazat = [this](forest::TObecnyLesniPrvek* row) { editor.form->Session()->Delete(row); };
        around.OchranaPrirody = [this](forest::TObecnyLesniPrvek&) { ++protection; };
        ASSERT_TRUE(around.Porost);
    }
    int Rows(forest::ui::TStringGridMuj* grid) { return grid->rowCount(); }
    // Row "0" is added and freed on focus events, so they are processed before the rows are
    // counted.
    void Enter(QWidget* w)
    {
        w->setFocus();
        QApplication::processEvents();
    }

    platform::ScriptedInteraction ui;
    // Declared before the editor, which is built on it and must be destroyed first.
    TWorkingCopy copy;
    TEditor editor{copy};
    TFBzl2000::TOkoli around;
    int protection = 0;
};

TEST_F(LandRows, EnteringAnEmptyGridAddsRowZeroThatLeavingRemovesAgain)
{
    auto d = std::make_unique<TFBzl2000>(around);
    d->show();
    QApplication::setActiveWindow(d.get());
    for (forest::ui::TStringGridMuj* grid : {d->stGrmBezlesi, d->stGrmJinyPozemek, d->stGrmOstatni}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        // The sample may already have rows of this kind. A grid with rows gets none added on
        // entry, so the expected count depends on this number.
        const int before = Rows(grid);
        Enter(grid);
        EXPECT_EQ(Rows(grid), before == 0 ? 1 : before);
        grid->setCurrentCell(grid->rowCount() - 1, 0);
        // Down on the last row asks for a further row. In a grid that started empty, the last row
        // is the "0" made on entry, so the count stays at 1.
        QTest::keyClick(grid, Qt::Key_Down);
        if (before == 0)
            EXPECT_EQ(Rows(grid), 1) << "row \"0\" exists already: shown, not added";
        // Moving the focus to another field is what frees the unnumbered rows.
        Enter(d->findChild<QWidget*>("StGrmODD"));
        EXPECT_EQ(Rows(grid), before) << "the rows still designated 0 are freed";
    }
    // The current cell stayed in the first column throughout, so the protection dialog was not
    // called for.
    EXPECT_EQ(protection, 0);
    d->hide();
}

TEST_F(LandRows, TheProtectionColumnOpensItsDialogAndCtrlDelAsksFirst)
{
    TFBzl2000 d(around);
    forest::ui::TStringGridMuj* grid = d.stGrmOstatni;
    const int before = Rows(grid);
    ASSERT_TRUE(d.PridejRadek(grid));
    auto* set = grid->ObLesMN();
    // The added row is the current element of the set, which is how the test gets hold of it
    // without knowing its position.
    auto* row = dynamic_cast<forest::TObecnyLesniPrvek*>(set->AktualniPrvek());
    ASSERT_TRUE(row);
    row->SetPropertyAsString("OST", "7"); // numbered: it stays
    // The property was set behind the grid's back, so the grid has to be filled again before its
    // rows are counted.
    d.Obnov();
    ASSERT_EQ(Rows(grid), before + 1);
    // Making a cell of the protection column current is enough to open its dialog; no key or click
    // is needed.
    grid->setCurrentCell(Rows(grid) - 1, grid->SloupecProperty("OCHR_PRIR_OST"));
    EXPECT_EQ(protection, 1);

    // Leaves the protection column first, so that the key below is handled on an ordinary cell.
    grid->setCurrentCell(Rows(grid) - 1, 0);
    ui.QueueAnswer(platform::Answer::No);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    // "Ne" leaves the row. The second Ctrl+Del asks anew and deletes through the callback, which
    // brings the count back to the start.
    EXPECT_EQ(Rows(grid), before + 1);
    EXPECT_EQ(ui.Texts("ask"), QStringList{"Mám opravdu smazat řádek ostatního pozemku ?"});
    ui.QueueAnswer(platform::Answer::Yes);
    QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Rows(grid), before);
    d.done(QDialog::Accepted);
}

TEST_F(LandRows, TheMessagesOfAnExistingRowAndOfAMissingStand)
{
    {
        TFBzl2000 d(around);
        // The first call adds row "0"; the second finds it, gives false and reports the existing
        // row instead of adding a duplicate.
        ASSERT_TRUE(d.PridejRadek(d.stGrmBezlesi));
        EXPECT_FALSE(d.PridejRadek(d.stGrmBezlesi));
        d.done(QDialog::Accepted);
    }
    // The text is looked for among warnings, errors and information alike, so the test fixes the
    // wording and leaves the kind of message open.
    EXPECT_TRUE(ui.Texts("warn").join("|").contains("Bezlesi \"0\" existuje. Zobrazuji existujicí bezlesi.") ||
                ui.Texts("error").join("|").contains("Bezlesi \"0\" existuje. Zobrazuji existujicí bezlesi.") ||
                ui.Texts("inform").join("|").contains("Bezlesi \"0\" existuje. Zobrazuji existujicí bezlesi."));
    // Without a stand there is nothing a row could belong to, so adding must be refused with
    // false.
    around.Porost = nullptr;
    TFBzl2000 d(around);
    EXPECT_FALSE(d.PridejRadek(d.stGrmOstatni));
}

TEST_F(LandRows, TheButtonOpensTheDialogOnTheCurrentStand)
{
    QString title;
    WhenShown([&](QDialog& dialog) {
        title = dialog.windowTitle();
        // Compared while the dialog is open, against the stand that is current in the window at
        // that moment.
        EXPECT_EQ(dialog.findChild<QLineEdit*>("StGrmPOR")->text(),
                  editor.form->CurrentAt(TLevel::Stand)->GetPropertyAsString("POR"));
        dialog.reject();
    });
    editor.Get<QPushButton>("ButBezl")->click();
    EXPECT_EQ(title, "Bezlesí, jiné pozemky, ostatní ");
}

} // namespace
} // namespace melvoj
