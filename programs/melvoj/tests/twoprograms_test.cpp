// Two editors on one stand group: this one holds the compartment while
// another Melvoj changes the group and saves it. This one's later save of
// another field keeps the other's change beside its own; a save of the
// same field is refused, leaves the other's change in the tables, and the
// compartment is shown again as it is saved, with a message.
#include "programs/melvoj/tests/scriptedrun.h"

namespace melvoj {
namespace {

// The stand group's text as its note rows hold it.
QString GroupText(const QString& directory, qint32 id)
{
    auto t = OpenTable(directory, "PS_POZN.DB");
    QStringList lines;
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName(QStringLiteral("VAZBA")).AsInteger() == id)
            lines << t->FieldByName(QStringLiteral("POZNAMKA")).AsString();
    return lines.join(QString()).trimmed();
}

QString Saved(const QString& directory, qint32 id, const char* field)
{
    if (QLatin1String(field) == QLatin1String("StGrm1PSK_TEXT"))
        return GroupText(directory, id);
    if (QLatin1String(field) == QLatin1String("StGrm1TxtNepis"))
        return Cell(directory, "PS.DB", id, "TXTNEPIS");
    return Cell(directory, "PS.DB", id, "PSK_P").replace(QLatin1Char(','), QLatin1Char('.'));
}

TEST(TwoPrograms, ALaterSaveKeepsTheOtherProgramsChangeOrReloadsAndSaysSo)
{
    struct TCase {
        const char* otherField; // the field the other program types into and saves
        const char* ownField;   // the field typed here and saved later
        const char* ownText;
        const char* ownSaved;   // as the table holds it
    };
    const TCase cases[] = {
        {"StGrm1TxtNepis", "StGrm1PSK_P", "3,33", "3.33"},
        {"StGrm1TxtNepis", "StGrm1TxtNepis", "Zapsáno zde", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.otherField) + " there, " + c.ownField + " here");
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
        ASSERT_EQ(Saved(copy.data, id, c.otherField), otherText);

        editor.Set(c.ownField, QString::fromUtf8(c.ownText));
        QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
        const QStringList warned = ui.Texts("warn");
        // The other program's confirmed change stays in every case.
        EXPECT_EQ(Saved(copy.data, id, c.otherField), otherText);
        EXPECT_TRUE(ui.Texts("error").isEmpty()) << ui.Texts("error").join('\n').toStdString();
        if (c.ownSaved) {
            EXPECT_TRUE(warned.isEmpty()) << warned.join('\n').toStdString();
            EXPECT_EQ(Saved(copy.data, id, c.ownField), QString::fromUtf8(c.ownSaved));
            EXPECT_EQ(ui.Texts("inform").value(0).toStdString(), "Oddělení uloženo.");
        } else {
            ASSERT_EQ(warned.size(), 1);
            EXPECT_TRUE(warned.first().startsWith(QStringLiteral("Záznam mezitím změnil jiný program.")))
                << warned.first().toStdString();
            EXPECT_EQ(Saved(copy.data, id, c.ownField), otherText);
            // Reloaded: the group shows what is saved.
            EXPECT_EQ(editor.Shown(c.ownField), otherText);
        }
        editor.form->Session()->Release();
    }
}

} // namespace
} // namespace melvoj
