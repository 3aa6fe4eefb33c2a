// "Načtení ploch" as the program runs beside its build: the import settings
// lie where the program looks for them, so the sample's area table loads
// without warnings; without a stored table the question ends as soon as the
// chooser gives nothing new.
#include "programs/melvoj/tests/scriptedrun.h"

namespace melvoj {
namespace {

TEST(AreaImport, TheSampleLoadsWithoutWarningsAndAnEmptyChoiceEndsTheQuestion)
{
    const QString besideProgram = QFileInfo(QStringLiteral(MELVOJ_EXE)).dir().filePath(QStringLiteral("P0110NAC.INI"));
    ASSERT_TRUE(QFileInfo::exists(besideProgram)) << besideProgram.toStdString();
    struct TCase {
        bool storedTable;  // vzv.ini names the sample's P0110.DBF
        const char* before; // the answers, queued before the click
        const char* after;
        int questions;     // "Vyhledat jinou tabulku výměr?"
    };
    const TCase cases[] = {
        // Closing the check form "Kontrola načítaných ploch" fails the run unless it is open.
        {true, "", "wait 300\nclose FSP_KonNactiPl\n", 0},
        // The chooser starts at "/", and "Vybrat" without a pick gives it back.
        {false, "answer Ano\nanswer /\nanswer Ano\nanswer /\n", "wait 300\n", 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.storedTable ? "stored table" : "no stored table");
        const QString brenk = QStringLiteral("BRENK=") + kSamples + QStringLiteral("/P0110.DBF\r\n");
        TWorkingCopy copy(c.storedTable ? brenk : QString());
        ASSERT_TRUE(QFile::copy(besideProgram, copy.program + QStringLiteral("/P0110NAC.INI")));
        const QStringList log = RunSteps(copy, QLatin1String(c.before) + QStringLiteral("click ButNacPlochy\n") + QLatin1String(c.after));
        EXPECT_TRUE(log.filter(QStringLiteral("Upozornění")).isEmpty()) << log.join("\n").toStdString();
        EXPECT_TRUE(log.filter(QStringLiteral("ERROR")).isEmpty()) << log.join("\n").toStdString();
        EXPECT_EQ(log.filter(QStringLiteral("Vyhledat jinou tabulku výměr?")).size(), c.questions)
            << log.join("\n").toStdString();
        EXPECT_EQ(!log.filter(QStringLiteral("nelze otevřít")).isEmpty(), !c.storedTable) << log.join("\n").toStdString();
    }
}

} // namespace
} // namespace melvoj
