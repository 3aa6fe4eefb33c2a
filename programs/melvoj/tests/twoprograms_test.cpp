// Two editors on one stand group: this one holds the compartment while
// another Melvoj changes the group and saves it. This one's later save of
// the group either keeps the other's change beside its own, or is told
// that another program changed the row and shows the group as it is saved.
#include "programs/melvoj/tests/scriptedrun.h"

namespace melvoj {
namespace {

TEST(TwoPrograms, ALaterSaveKeepsTheOtherProgramsChangeOrReloadsAndSaysSo)
{
    struct TCase {
        const char* name;
        const char* otherField; // the field the other program types into and saves
        const char* ownField;   // the field typed here and saved later
        const char* ownText;
    };
    const TCase cases[] = {
        {"other fields: both changes stay", "StGrm1TxtNepis", "StGrm1PSK_P", "3,33"},
        {"the same field", "StGrm1TxtNepis", "StGrm1TxtNepis", "Zapsáno zde"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedInteraction ui;
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        forest::TObecnyLesniPrvek* group = editor.form->CurrentAt(TLevel::StandGroup);
        ASSERT_TRUE(group);
        const qint32 id = group->RId();

        // The other program opens the same position, saves its text and closes.
        const QString otherText = QStringLiteral("Zapsáno jinde");
        const QStringList log =
            RunSteps(copy, QStringLiteral("set %1 %2\nclick ButUlOdd\nclose MainForm\n")
                               .arg(QLatin1String(c.otherField), otherText));
        ASSERT_EQ(log.value(0).toStdString(), "DIALOG Melvoj | Oddělení uloženo. | OK");
        ASSERT_EQ(Cell(copy.data, "PS.DB", id, "TXTNEPIS"), otherText);

        editor.Set(c.ownField, QString::fromUtf8(c.ownText));
        QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        const QStringList warned = ui.Texts("warn");
        if (warned.isEmpty()) {
            // Saved: the other program's text is kept, and this one's value is there.
            EXPECT_EQ(Cell(copy.data, "PS.DB", id, "TXTNEPIS"), otherText);
            if (QLatin1String(c.ownField) == QLatin1String("StGrm1PSK_P"))
                EXPECT_EQ(Cell(copy.data, "PS.DB", id, "PSK_P").replace(QLatin1Char(','), QLatin1Char('.')),
                          QStringLiteral("3.33"));
            EXPECT_EQ(ui.Texts("inform").value(0).toStdString(), "Oddělení uloženo.");
        } else {
            // Refused: told so, and the group is shown as it is saved.
            EXPECT_TRUE(warned.first().startsWith(QStringLiteral("Záznam mezitím změnil jiný program.")))
                << warned.first().toStdString();
            EXPECT_EQ(Cell(copy.data, "PS.DB", id, "TXTNEPIS"), otherText);
            EXPECT_EQ(editor.Shown("StGrm1TxtNepis"), otherText);
            EXPECT_TRUE(ui.Texts("error").isEmpty());
        }
        editor.form->Session()->Release();
    }
}

} // namespace
} // namespace melvoj
