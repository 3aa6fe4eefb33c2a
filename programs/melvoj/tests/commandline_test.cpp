// `melvoj DIR`: the unit of DIR is the one that opens, whatever vzv.ini
// names; a first-generation set is named with what to do about it and is
// left as it was.
#include "programs/melvoj/tests/scriptedrun.h"

#include "unit/core/recognition.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

namespace melvoj {
namespace {

// Every file below the directory with a digest of its bytes.
std::map<QString, QByteArray> Contents(const QString& directory)
{
    // Keys are paths relative to the directory, so a file added, removed or renamed makes two
    // snapshots differ just as changed bytes do. Only files are entered; a new empty directory
    // does not show.
    std::map<QString, QByteArray> files;
    QDirIterator it(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened fails the test here instead of passing as an empty one in
        // both snapshots.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(directory).relativeFilePath(path)] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    return files;
}

// Runs the steps in a melvoj that lies in the working copy's own program directory. A hard link
// gives the executable a path there without copying it; where linking fails, for example across
// file systems, it is copied. The existence test lets several runs share one working copy.
uiscripttest::TRun RunWith(const TWorkingCopy& copy, const QStringList& arguments, const QString& steps)
{
    const QString exe = copy.program + QStringLiteral("/melvoj");
    if (!QFile::exists(exe) && ::link(MELVOJ_EXE, exe.toLocal8Bit().constData()) != 0)
        EXPECT_TRUE(QFile::copy(QStringLiteral(MELVOJ_EXE), exe));
    return uiscripttest::RunScript(copy.tmp.path(), exe, arguments, steps, 60000);
}

TEST(CommandLine, TheDirectoryGivenIsTheUnitThatOpens)
{
    TWorkingCopy copy; // vzv.ini names copy.data
    const QString given = copy.tmp.filePath(QStringLiteral("JINY/ZDROJ"));
    CopyDir(kSamples + QStringLiteral("/ZDROJ"), given);
    // PHS is placed beside ZDROJ, giving the second unit the same layout as the samples.
    CopyDir(kSamples + QStringLiteral("/PHS"), copy.tmp.filePath(QStringLiteral("JINY/PHS")));
    // Both snapshots must be taken before the run: one shows that the unit named in vzv.ini stays
    // untouched, the other that the given one changes.
    const std::map<QString, QByteArray> named = Contents(copy.data);
    const std::map<QString, QByteArray> before = Contents(given);

    // Editing a cell and pressing the save button makes the opened unit visible on disk, which the
    // window title alone would not prove.
    const uiscripttest::TRun run =
        RunWith(copy, {given}, QStringLiteral("show MainForm\nset StGrm1ORG_UROVEN3 42\nclick ButUlOdd\nclose MainForm\n"));
    const std::string log = run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.Code, 0) << log;
    // Stops the test before first() is called on an empty list.
    ASSERT_FALSE(run.Log.filter(QStringLiteral("MainForm=Zevlo 20")).isEmpty()) << log;
    EXPECT_TRUE(run.Log.filter(QStringLiteral("MainForm=Zevlo 20")).first().endsWith(given)) << log;
    EXPECT_FALSE(run.Log.filter(QStringLiteral("Oddělení uloženo.")).isEmpty()) << log;
    // The edit went into the unit given, none into the one vzv.ini names.
    EXPECT_NE(Contents(given), before);
    EXPECT_EQ(Contents(copy.data), named);
}

TEST(CommandLine, AFirstGenerationSetIsNamedAndLeftAsItWas)
{
    TWorkingCopy copy;
    const QString old = copy.tmp.filePath(QStringLiteral("STARY/ZDROJ97"));
    CopyDir(kSamples + QStringLiteral("/ZDROJ97"), old);
    // The snapshot covers the parent directory, so a file written beside ZDROJ97 would be noticed
    // as well as one inside it.
    const std::map<QString, QByteArray> before = Contents(copy.tmp.filePath(QStringLiteral("STARY")));
    // Two empty snapshots would compare equal and prove nothing.
    ASSERT_FALSE(before.empty());

    const uiscripttest::TRun run = RunWith(copy, {old}, QStringLiteral("wait 300\n"));
    const std::string log = run.Log.join(QLatin1Char('\n')).toStdString();
    const QStringList said = run.Log.filter(QStringLiteral("první generace"));
    // Exactly one log line may carry the text: none means the set was not recognised, two that the
    // user is told twice.
    ASSERT_EQ(said.size(), 1) << log;
    EXPECT_TRUE(said.first().contains(old)) << log;
    EXPECT_TRUE(said.first().contains(QStringLiteral("Ostrapa"))) << log;
    // Neither a failed save nor a complaint about missing data may follow the message.
    EXPECT_TRUE(run.Log.filter(QStringLiteral("nelze uložit")).isEmpty()) << log;
    EXPECT_TRUE(run.Log.filter(QStringLiteral("Není načteno")).isEmpty()) << log;
    // Nothing written: no file changed, none added.
    EXPECT_EQ(Contents(copy.tmp.filePath(QStringLiteral("STARY"))), before);
}

// The conversion that the message and the page give for a first-generation
// set, run as written (ZDROJ97 and CIL the directories) beside a program
// directory of Ostrapa's: it converts the set.
TEST(CommandLine, TheConversionTheMessageAndThePageGiveRunsAsWritten)
{
    // VARDO_SOURCE_DIR must name the source tree. When it is unset the path becomes
    // /docs/melvoj.md, and the open normally fails.
    QFile page(qEnvironmentVariable("VARDO_SOURCE_DIR") + QStringLiteral("/docs/melvoj.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    // Line breaks become blanks so that a command wrapped over two lines of the page still matches
    // as one.
    const QString pageText = QString::fromUtf8(page.readAll()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    struct TCase {
        const char* Where;
        QString Text;
        QRegularExpression Command;
    };
    // In the message the pattern takes the command up to its last quoted --odpoved answer, because
    // plain text may follow. On the page the closing backtick ends it.
    const TCase cases[] = {
        {"Melvoj's message", FirstGenerationMessage(QStringLiteral("/data/ZDROJ97")),
         QRegularExpression(QStringLiteral("(ostrapa --batch 97do98 ZDROJ97 CIL(?: --odpoved \"[^\"]*\")*)"))},
        {"docs/melvoj.md", pageText, QRegularExpression(QStringLiteral("`(ostrapa --batch 97do98 [^`]*)`"))},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Where);
        const QRegularExpressionMatch found = c.Command.match(c.Text);
        ASSERT_TRUE(found.hasMatch()) << c.Text.toStdString();
        // splitCommand keeps a quoted answer with blanks as one argument and drops the quotes, as
        // a shell would. Taking off the program name then leaves just the arguments to pass on.
        QStringList arguments = QProcess::splitCommand(found.captured(1));
        ASSERT_EQ(arguments.takeFirst(), QStringLiteral("ostrapa"));

        TWorkingCopy copy;
        const QString exe = copy.program + QStringLiteral("/ostrapa");
        // link returns 0 on success; otherwise the executable is copied, as in RunWith.
        if (::link(OSTRAPA_EXE, exe.toLocal8Bit().constData()) != 0)
            ASSERT_TRUE(QFile::copy(QStringLiteral(OSTRAPA_EXE), exe));
        QFile::link(kSamples + QStringLiteral("/PRAZDDATA"), copy.program + QStringLiteral("/PRAZDDATA"));
        const QString old = copy.tmp.filePath(QStringLiteral("STARY/ZDROJ97"));
        CopyDir(kSamples + QStringLiteral("/ZDROJ97"), old);
        CopyDir(kSamples + QStringLiteral("/PHS"), copy.tmp.filePath(QStringLiteral("STARY/PHS")));
        const QString converted = copy.tmp.filePath(QStringLiteral("NOVY/ZDROJ"));
        // The anchors restrict the replacement to whole arguments, so the operation name 97do98
        // and the answers keep their text while both placeholders become real paths.
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^ZDROJ97$")), old);
        arguments.replaceInStrings(QRegularExpression(QStringLiteral("^CIL$")), converted);

        QProcess ostrapa;
        ostrapa.setWorkingDirectory(copy.tmp.path());
        ostrapa.start(exe, arguments);
        // False also covers a program that never started, so the exit code below belongs to a
        // finished run.
        ASSERT_TRUE(ostrapa.waitForFinished(120000));
        const QString errors = QString::fromUtf8(ostrapa.readAllStandardError());
        EXPECT_EQ(ostrapa.exitCode(), 0) << arguments.join(' ').toStdString() << "\n" << errors.toStdString();
        // Trimming removes the final line break first; otherwise the last section would be empty
        // instead of the closing message.
        EXPECT_EQ(QString::fromUtf8(ostrapa.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1),
                  QStringLiteral("Operace provedena"))
            << errors.toStdString();
        // The output is checked by recognising the new directory, since an exit code of 0 alone
        // does not show what was written.
        EXPECT_EQ(forest::RozpoznejZdrojDat(converted).Druh, forest::kZdrojParadox98) << errors.toStdString();
    }
}

TEST(CommandLine, TheDirectoryArgumentIsTheFirstThatIsNeitherOptionNorOptionsFile)
{
    EXPECT_EQ(DataDirectoryArgument({}), QString());
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("melvoj.ini")}), QString());
    // The options file is recognised whatever the case of its extension, and it may stand before
    // or after the directory.
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("/data/ZDROJ"), QStringLiteral("Moje.INI")}),
              QStringLiteral("/data/ZDROJ"));
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("Moje.Ini"), QStringLiteral("/data/ZDROJ")}),
              QStringLiteral("/data/ZDROJ"));
    // A relative name is resolved against the current directory.
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("ZDROJ")}), QDir::current().absoluteFilePath(QStringLiteral("ZDROJ")));
}

} // namespace
} // namespace melvoj
