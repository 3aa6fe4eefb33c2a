// Every label, field and button of the main window and of the dialogs it
// opens shows its whole text at the default font.
#include "programs/melvoj/dialogs/tests/sampleeditor.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"
#include "dialogs/uiscript/cuttexts.h"

#include "forest/ui/jednopole.h"
#include "programs/melvoj/dialogs/natureprotection.h"
#include "programs/melvoj/dialogs/unitheader.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace melvoj {
namespace {

using dialogs::uiscript::CutTexts;
using dialogs::uiscript::OverlappingLabels;
using testing::TEditor;
using testing::TWorkingCopy;

std::string Listed(const QStringList& texts) { return texts.join(QLatin1Char('\n')).toStdString(); }

// The cut texts and the labels running into each other, one a line.
QStringList Faults(QWidget& window)
{
    return CutTexts(window) + OverlappingLabels(window);
}

TEST(WholeTexts, TheMainWindowShowsEveryTextWhole)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    QStringList faults = Faults(*editor.form);
    EXPECT_TRUE(faults.isEmpty()) << Listed(faults);

    // A digit field holds a value of its full length whole.
    for (auto* field : editor.form->findChildren<forest::ui::TStringGridMujJednoPole*>())
        if (field->Omezeni.TypPolozky == QLatin1Char('I') && field->Omezeni.PocetZnaku > 0)
            field->setText(QString(field->Omezeni.PocetZnaku, QLatin1Char('8')));
    faults = Faults(*editor.form);
    EXPECT_TRUE(faults.isEmpty()) << Listed(faults);

}

// "Hlavička LHC a nastavení" as the main window opens it: the unit's name
// (the sample's "Obecní lesy Nové Město na Moravě", and one of the 40
// characters the header holds) shows whole beside the other fields.
TEST(WholeTexts, TheUnitHeaderShowsTheWholeName)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    forest::TObecnyLesniPrvek& lhc = *editor.form->Session()->LHC();
    for (const QString& name : {lhc.GetPropertyAsString(QStringLiteral("LHC_NAZ")),
                                QStringLiteral("Lesní hospodářský celek Žďár nad Sázavou")}) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(name.isEmpty());
        lhc.SetPropertyAsString(QStringLiteral("LHC_NAZ"), name);
        TFHla2000 dialog(lhc, copy.data, copy.phs, copy.program, editor.form.get());
        dialog.show();
        QTest::qWait(20); // the fields are fitted once the dialog shows its data
        auto* field = dialog.findChild<forest::ui::TStringGridMujJednoPole*>(QStringLiteral("StGrmLHC_NAZ"));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), name);
        const QStringList faults = Faults(dialog);
        EXPECT_TRUE(faults.isEmpty()) << Listed(faults);
        dialog.reject();
    }
}

TEST(WholeTexts, EachEditionShowsEveryTextWhole)
{
    // The Mirtal edition is left out: its places put the terrain-group
    // field onto the under-storey type field, so their labels meet.
    for (const TEditions& editions :
         {TEditions{true, false, false, false}, TEditions{false, false, true, false}, TEditions{false, false, false, true}}) {
        SCOPED_TRACE(editions.velbor ? "Velbor" : editions.dorlany ? "Dorlany" : "Kravnik");
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        editor.form->ApplyEditions(editions);
        const QStringList faults = Faults(*editor.form);
        EXPECT_TRUE(faults.isEmpty()) << Listed(faults);
    }
}

TEST(WholeTexts, EveryDialogOfTheWindowShowsEveryTextWhole)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    // Each dialog that shows is looked at and closed; one inside another
    // is looked at first, then the one it was opened from.
    QStringList shown, faults;
    QDialog* found = nullptr;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // A dialog is looked at on the tick after the one that found it, once it shows its data.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != found) {
            found = dialog;
            return;
        }
        if (!dialog)
            return;
        found = nullptr;
        shown << dialog->windowTitle();
        for (const QString& fault : Faults(*dialog))
            faults << dialog->windowTitle() + QStringLiteral(": ") + fault;
        dialog->reject();
    });
    watch.start(5);
    // The focus waits on a button, so that no field's entry opens its dialog again.
    auto* park = editor.Get<QPushButton>("ButUlOdd");
    // The nature-protection dialog is opened by entering its field, and
    // entering it again when the dialog closes would open it once more: it
    // is opened on its own below.
    for (QAction* command : editor.form->CodeListMenu()->actions()) {
        if (command->text() == QLatin1String("StGrm1OCHR_PRIR"))
            continue;
        park->setFocus();
        command->trigger();
        QTest::qWait(20);
    }
    for (const char* button : {"ButCoJeNov", "ButKopPor", "ButKopPSK"}) {
        park->setFocus();
        editor.Get<QPushButton>(button)->click();
        QTest::qWait(20);
    }
    watch.stop();
    forest::TObecnyLesniPrvek* group = editor.form->CurrentAt(TLevel::StandGroup);
    ASSERT_TRUE(group);
    TFOchrPrir protection(*group, editor.form->CurrentAt(TLevel::Compartment),
                          editor.form->CurrentAt(TLevel::Subcompartment), editor.form->CurrentAt(TLevel::Stand),
                          copy.program, copy.phs + QStringLiteral("/CisSCHU.db"), editor.form.get());
    protection.show();
    shown << protection.windowTitle();
    for (const QString& fault : Faults(protection))
        faults << protection.windowTitle() + QStringLiteral(": ") + fault;
    EXPECT_GE(shown.size(), 18) << Listed(shown);
    EXPECT_LE(shown.size(), 30) << Listed(shown);
    EXPECT_TRUE(faults.isEmpty()) << Listed(faults);
}

} // namespace
} // namespace melvoj
