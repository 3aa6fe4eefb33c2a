// How every tool and program starts and ends where nobody answers: a wrong
// call ends with exit code 2 before anything opens; a program with windows
// started without a display says so in Czech and ends with 1; a batch job
// that fails ends at once with its message and exit code and leaves no
// temporary file; a job pointed at a folder that is not its own leaves it
// as it was; a scripted run logs the messages shown before the main
// window and ends instead of waiting on them.
#include "platform/testing/withoutdisplay.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts the built programs as child processes and judges them from outside: by exit code, output,
// running time and the files they leave. Binary turns a program name into its path from this list,
// and RunBinary runs it in a given directory and environment and returns a TRun. The tests work in
// temporary directories; Temporaries and Contents look through those afterwards, and TEmptyUnit
// sets up a program directory whose data folder is empty. Most tests are tables of calls run in a
// loop, so a new program or mode is added as a row.
const char* const kBinaries[] = {VARDO_BINARIES};

// Compares the whole file name. An unknown name fails the test but is still returned, so that the
// caller's loop can go on with its other rows.
QString Binary(const QString& name)
{
    for (const char* binary : kBinaries)
        if (QFileInfo(QString::fromUtf8(binary)).fileName() == name)
            return QString::fromUtf8(binary);
    ADD_FAILURE() << "no binary " << name.toStdString();
    return name;
}

struct TRun {
    // -1 stands for a run without an exit code of its own: not started, crashed or killed after
    // the timeout. A check for "not 0" alone would therefore accept a crash.
    int Code = -1;
    QString Out, Err;
    qint64 Ms = 0;
};

// A run that does not end within `timeoutMs` is killed and answers -1.
TRun RunBinary(const QString& binary, const QStringList& arguments, const QString& directory,
         const QProcessEnvironment& env = platform::testing::WithoutDisplay(), int timeoutMs = 60000)
{
    QProcess p;
    p.setWorkingDirectory(directory);
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    // Started before the process, so Ms includes the time the program takes to load.
    clock.start();
    p.start(binary, arguments);
    const bool ended = p.waitForFinished(timeoutMs);
    // Also reached when the program could not be started. After the kill, the second wait lets the
    // process really end before its output is read and `p` is destroyed.
    if (!ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    // `ended` is tested first, so a killed run gives -1 whatever exit status the process reports.
    // The output is decoded as UTF-8, which the comparisons with Czech messages rely on.
    return {ended && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError()), clock.elapsed()};
}

// The temporaries the suite writes beside a target ("NAME.~PID.RANDOM…").
QStringList Temporaries(const QString& dir)
{
    QStringList found;
    // Hidden files and subdirectories are included, because a job may write its target below the
    // directory searched.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Only the file name is tested, so a directory with ".~" in its own name does not make the
        // files in it count.
        if (QFileInfo(path).fileName().contains(QLatin1String(".~")))
            found << path;
    }
    return found;
}

TEST(Startup, AWrongCallEndsWithExitCodeTwoInEveryToolAndProgram)
{
    // First one call for each binary in the list, then the rows below, which put the unknown
    // option behind a mode or command. Such a mode may read its arguments in a different place
    // from a plain start, so both are tried.
    std::vector<std::pair<QString, QStringList>> calls;
    for (const char* binary : kBinaries)
        calls.emplace_back(QFileInfo(QString::fromUtf8(binary)).fileName(),
                           QStringList{QStringLiteral("--neznamy"), QStringLiteral("A")});
    // The batch modes and commands of the programs with a window beside them.
    const std::pair<const char*, QStringList> commands[] = {
        {"brandul", {"--batch", "--neznamy", "FVybTisk"}},
        {"sorvek", {"--batch", "DATA", "--neznamy"}},
        {"davudere", {"--batch", "--neznamy", "novy"}},
        {"quindar", {"--export-xml", "A", "B", "--neznamy"}},
        {"quindar", {"--import-xml", "A.xml", "B", "--neznamy"}},
        {"ostrapa", {"--batch", "znovu", "--neznamy", "A"}},
        {"galvet", {"--batch", "--neznamy"}},
        {"nivelka", {"--batch", "--neznamy", "vse", "A", "B"}},
        {"jastrel", {"--batch", "--neznamy", "A"}},
        {"fendrik", {"--batch", "--neznamy"}},
        {"hollim", {"--batch", "--neznamy"}},
        {"lubrev", {"--batch", "--neznamy"}},
        {"mordan", {"--batch", "--neznamy"}},
        {"sklavo", {"--batch", "--neznamy"}},
        {"lhcinfo", {"--zaloz-schema", "ALIAS", "--neznamy"}},
    };
    for (const auto& [name, arguments] : commands)
        calls.emplace_back(QString::fromLatin1(name), arguments);
    for (const auto& [name, arguments] : calls) {
        const std::string call = (name + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString();
        // A new directory for each call, so a file left by one program is not blamed on the next.
        QTemporaryDir empty;
        const TRun run = RunBinary(Binary(name), arguments, empty.path());
        // Arguments such as DATA or A.xml name nothing that exists in the empty directory. Code 2
        // with the option's name shows that the arguments are checked before those files are
        // looked for.
        EXPECT_EQ(run.Code, 2) << call << "\n" << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QStringLiteral("Neznámý parametr: --neznamy"))) << call << "\n" << run.Err.toStdString();
        EXPECT_TRUE(QDir(empty.path()).isEmpty()) << call;
    }
}

TEST(Startup, AProgramWithWindowsWithoutADisplaySaysSo)
{
    const char* const programs[] = {"melvoj", "brandul", "zitmar", "sorvek", "quindar", "galvet", "jastrel",
                                    "nivelka", "ostrapa", "pastov", "fendrik", "hollim", "lubrev", "mordan",
                                    "sklavo", "davudere", "bench_barewindow"};
    // Two kinds of missing display are tried: none named at all, and one named that nobody serves.
    // The second gets past a check that merely looks for the variable, so the program has to try
    // the connection. With 17 programs, one of them skipped in the second round, this makes 33
    // runs.
    QProcessEnvironment unreachable = platform::testing::WithoutDisplay();
    unreachable.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    for (const char* program : programs) {
        for (const bool named : {false, true}) {
            // The floor's bare Qt start checks the environment only.
            if (named && std::string(program) == "bench_barewindow")
                continue;
            const std::string call = std::string(program) + (named ? " (DISPLAY :97 unreachable)" : "");
            QTemporaryDir empty;
            const TRun run = named ? RunBinary(Binary(QString::fromLatin1(program)), {}, empty.path(), unreachable)
                                   : RunBinary(Binary(QString::fromLatin1(program)), {}, empty.path());
            // Qt aborts the process when it cannot load its platform plugin, and RunBinary would
            // report that as -1. Code 1 thus means that the program noticed the missing display
            // itself.
            EXPECT_EQ(run.Code, 1) << call << "\n" << run.Err.toStdString();
            EXPECT_TRUE(run.Err.contains(QStringLiteral("Program %1 otevírá okna a potřebuje k tomu grafický displej")
                                             .arg(QString::fromLatin1(program))))
                << call << "\n" << run.Err.toStdString();
            // "qt.qpa" is the logging category of Qt's platform layer. Its appearance would mean
            // that Qt had complained beside, or instead of, the program's own message.
            EXPECT_FALSE(run.Err.contains(QLatin1String("qt.qpa"))) << call << "\n" << run.Err.toStdString();
            EXPECT_TRUE(QDir(empty.path()).isEmpty()) << call;
        }
    }
    // A wrong call is named first.
    QTemporaryDir empty;
    // There is no display here either, so code 2 instead of 1 shows which check comes first.
    // startsWith allows no other text on the error output before the message.
    for (const char* program : {"brandul", "melvoj", "zitmar"}) {
        const TRun run = RunBinary(Binary(QString::fromLatin1(program)), {QStringLiteral("--x")}, empty.path());
        EXPECT_EQ(run.Code, 2) << program;
        EXPECT_TRUE(run.Err.startsWith(QStringLiteral("Neznámý parametr: --x"))) << program << "\n" << run.Err.toStdString();
    }
}

// A folder without data as the data folder of a program directory.
struct TEmptyUnit {
    // Must stay the first member: `program` and `data` are initialised from it in declaration
    // order.
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("program"));
    QString data = dir.filePath(QStringLiteral("data"));
    TEmptyUnit()
    {
        QDir().mkpath(program);
        QDir().mkpath(data);
        QFile ini(QDir(program).filePath(QStringLiteral("vzv.ini")));
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a constructor. The file
        // is closed when the constructor ends, before a test starts a program that reads it.
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[DATABASE]\r\nDATA=%1\r\n").arg(data).toUtf8());
    }
};

TEST(Startup, AFailingBatchJobEndsAtOnceWithItsMessage)
{
    // One unit serves all the jobs below, so whatever a job leaves in it is there for the
    // following ones too.
    TEmptyUnit unit;
    // This path is not created, so jobs given it fail on a missing file or folder, while those
    // given `unit.data` fail on an existing folder without tables.
    const QString missing = unit.dir.filePath(QStringLiteral("nic"));
    const QString out = unit.dir.filePath(QStringLiteral("vystup"));
    const std::pair<const char*, QStringList> jobs[] = {
        {"brandul", {"--batch", "--data", unit.data, "--pdf", out + "/kniha.pdf", "FVybTisk", "ButVse"}},
        {"sorvek", {"--batch", unit.data, "--program", unit.program, "--vypocet"}},
        {"galvet", {"--batch", "--nastaveni", unit.program, "--tisk", out + "/chyby.pdf", unit.data}},
        {"fendrik", {"--batch", "--nastaveni", unit.program, unit.data}},
        {"sklavo", {"--batch", "--nastaveni", unit.program}},
        {"hollim", {"--batch", "--nastaveni", unit.program, "--tisk", out + "/h.pdf", unit.data}},
        {"lubrev", {"--batch", "--nastaveni", unit.program, "--word", unit.data}},
        {"mordan", {"--batch", "--nastaveni", unit.program, unit.data}},
        {"jastrel", {"--batch", "--nastaveni", unit.program, "--uloz", unit.data}},
        {"nivelka", {"--batch", "--nastaveni", unit.program, "vse", unit.data, missing}},
        {"ostrapa", {"--batch", "98do97", "--nastaveni", unit.program, unit.data, missing}},
        {"quindar", {"--export-xml", unit.data, out}},
        {"quindar", {"--import-xml", missing + ".xml", unit.data}},
        {"davudere", {"--nastaveni", unit.program, "--data", missing, "--batch", "zapisnik", "1", missing}},
        {"pastovcalc", {"vypocet", missing}},
        {"lhcinfo", {unit.data}},
    };
    for (const auto& [name, arguments] : jobs) {
        const std::string call = (QString::fromLatin1(name) + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString();
        const TRun run = RunBinary(Binary(QString::fromLatin1(name)), arguments, unit.dir.path());
        EXPECT_NE(run.Code, 0) << call;
        // Checked apart from 0 because a hang or a crash is no orderly failure, although both
        // differ from 0.
        EXPECT_NE(run.Code, -1) << call << ": still running after a minute";
        // Half of RunBinary's 60000 ms limit: a job that does end, but after 40 seconds for
        // example, fails here and not in the check for -1.
        EXPECT_LT(run.Ms, 30000) << call;
        // Jastrel's page puts each of its messages on a line of the standard output.
        const QString& said = std::string(name) == "jastrel" ? run.Out : run.Err;
        EXPECT_FALSE(said.trimmed().isEmpty()) << call;
        // The whole unit is searched, so a temporary left by one job is reported again for the
        // jobs after it; the first call named is the one to look at.
        EXPECT_EQ(Temporaries(unit.dir.path()), QStringList()) << call;
    }
}

// Every entry under `dir` with its size and modification time.
QStringList Contents(const QString& dir)
{
    QStringList found;
    // Hidden and system entries count as well, so a lock file or a special file left behind shows
    // up. Without NoDotAndDotDot the listing would also hold the directory itself and its parent.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        // The modification time catches a file rewritten with the same bytes. The note below, for
        // example, gives "porost.txt 4" followed by its time in milliseconds.
        found << QStringLiteral("%1 %2 %3")
                     .arg(QDir(dir).relativeFilePath(f.filePath()))
                     .arg(f.size())
                     .arg(f.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two listings of an unchanged folder have to compare
    // equal.
    found.sort();
    return found;
}

// A job pointed at a folder that is neither empty nor its own (a unit's
// tables for the programs that keep their own set, a folder without a unit
// for the programs that read one) refuses with its message and leaves the
// folder as it was.
TEST(Startup, AJobLeavesAFolderThatIsNotItsOwnAsItWas)
{
    TEmptyUnit unit;
    const QString zdroj = unit.dir.filePath(QStringLiteral("ZDROJ"));
    QDir().mkpath(zdroj);
    const QDir sample(qEnvironmentVariable("VARDO_BINARY_DIR") + QStringLiteral("/samples/ZDROJ"));
    const QStringList tables = sample.entryList(QDir::Files);
    // Without this check a missing sample would leave `zdroj` empty, and the jobs would no longer
    // meet a folder with foreign tables.
    ASSERT_FALSE(tables.isEmpty()) << sample.path().toStdString();
    for (const QString& t : tables)
        ASSERT_TRUE(QFile::copy(sample.filePath(t), QDir(zdroj).filePath(t)));
    const QString notes = unit.dir.filePath(QStringLiteral("poznamky"));
    QDir().mkpath(notes);
    QFile note(QDir(notes).filePath(QStringLiteral("porost.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("12a\n");
    // `note` lives to the end of the test, so it is closed by hand; otherwise its 4 bytes could
    // still be in the buffer when the folder is listed.
    note.close();
    struct TCase {
        const char* Name;
        QStringList Arguments;
        QString Folder;
        const char* Said;
    };
    const TCase cases[] = {
        {"pastovcalc", {"--data", zdroj, "nacti", "1"}, zdroj, "obsahuje jiné tabulky"},
        {"davudere", {"--nastaveni", unit.program, "--data", zdroj, "--batch", "export"}, zdroj, "obsahuje jiné tabulky"},
        {"mordan", {"--batch", "--nastaveni", unit.program, notes}, notes, ""},
        {"hollim", {"--batch", "--nastaveni", unit.program, notes}, notes, ""},
        {"lubrev", {"--batch", "--nastaveni", unit.program, notes}, notes, ""},
    };
    for (const TCase& c : cases) {
        const std::string call = (QString::fromLatin1(c.Name) + QLatin1Char(' ') + c.Arguments.join(QLatin1Char(' '))).toStdString();
        // Taken anew for each case, because several cases share a folder and a change made by one
        // must not count against the next.
        const QStringList before = Contents(c.Folder);
        const TRun run = RunBinary(Binary(QString::fromLatin1(c.Name)), c.Arguments, unit.dir.path());
        // The exact code is required here, so a refusal is told apart from a wrong call (2) and
        // from a crash or a hang (-1).
        EXPECT_EQ(run.Code, 1) << call << "\n" << run.Err.toStdString();
        EXPECT_FALSE(run.Err.trimmed().isEmpty()) << call;
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Said))) << call << "\n" << run.Err.toStdString();
        // Joined into one string, so that a failure prints both listings and the changed entry can
        // be found.
        EXPECT_EQ(Contents(c.Folder).join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString())
            << call;
    }
}

// A message before the main window in a scripted run: logged, and the
// program ends with 1 instead of waiting on it.
TEST(Startup, AScriptedRunLogsAMessageBeforeTheMainWindow)
{
    TEmptyUnit unit;
    const QString script = unit.dir.filePath(QStringLiteral("steps.txt"));
    const QString log = unit.dir.filePath(QStringLiteral("run.log"));
    QFile steps(script);
    ASSERT_TRUE(steps.open(QIODevice::WriteOnly));
    steps.write("show MainForm\n");
    steps.close();
    // Starts from the full environment, unlike the other tests. The offscreen platform needs no
    // display, so the program gets past its display check and as far as the message.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARDO_UI_SCRIPT"), script);
    env.insert(QStringLiteral("VARDO_UI_LOG"), log);
    const QString missing = unit.dir.filePath(QStringLiteral("nic"));
    const std::pair<const char*, QStringList> starts[] = {
        {"fendrik", {"--nastaveni", unit.program}},
        {"hollim", {"--nastaveni", unit.program}},
        {"mordan", {"--nastaveni", unit.program}},
        {"lubrev", {"--nastaveni", unit.program}},
        {"sklavo", {"--nastaveni", unit.program}},
        {"nivelka", {missing, missing}},
        {"davudere", {"--nastaveni", unit.program, "--data", missing}},
    };
    for (const auto& [name, arguments] : starts) {
        const std::string call = (QString::fromLatin1(name) + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))).toStdString();
        // A log left by the previous program would satisfy the checks below even if this one wrote
        // nothing.
        QFile::remove(log);
        const TRun run = RunBinary(Binary(QString::fromLatin1(name)), arguments, unit.dir.path(), env);
        // A program that waited on its message would be killed after 60 seconds and give -1.
        EXPECT_EQ(run.Code, 1) << call << "\n" << run.Err.toStdString();
        QFile l(log);
        // With no log there is nothing to compare, and ASSERT ends the whole test, so the programs
        // further down the table are not run.
        ASSERT_TRUE(l.open(QIODevice::ReadOnly)) << call;
        const QString text = QString::fromUtf8(l.readAll());
        // The message has to be the first thing logged: any entry before it would mean that the
        // script or a window had come earlier.
        EXPECT_TRUE(text.startsWith(QLatin1String("DIALOG "))) << call << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String("ERROR "))) << call << "\n" << text.toStdString();
    }
}

} // namespace
