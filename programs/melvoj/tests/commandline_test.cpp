// `melvoj DIR`: the unit of DIR is the one that opens, whatever vzv.ini
// names; a first-generation set is named with what to do about it and is
// left as it was.
#include "programs/melvoj/tests/scriptedrun.h"

#include <QCryptographicHash>
#include <QDirIterator>

namespace melvoj {
namespace {

// Every file below the directory with a digest of its bytes.
std::map<QString, QByteArray> Contents(const QString& directory)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(directory).relativeFilePath(path)] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }
    return files;
}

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
    CopyDir(kSamples + QStringLiteral("/PHS"), copy.tmp.filePath(QStringLiteral("JINY/PHS")));
    const std::map<QString, QByteArray> named = Contents(copy.data);
    const std::map<QString, QByteArray> before = Contents(given);

    const uiscripttest::TRun run =
        RunWith(copy, {given}, QStringLiteral("show MainForm\nset StGrm1ORG_UROVEN3 42\nclick ButUlOdd\nclose MainForm\n"));
    const std::string log = run.Log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.Code, 0) << log;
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
    const std::map<QString, QByteArray> before = Contents(copy.tmp.filePath(QStringLiteral("STARY")));
    ASSERT_FALSE(before.empty());

    const uiscripttest::TRun run = RunWith(copy, {old}, QStringLiteral("wait 300\n"));
    const std::string log = run.Log.join(QLatin1Char('\n')).toStdString();
    const QStringList said = run.Log.filter(QStringLiteral("první generace"));
    ASSERT_EQ(said.size(), 1) << log;
    EXPECT_TRUE(said.first().contains(old)) << log;
    EXPECT_TRUE(said.first().contains(QStringLiteral("Ostrapa"))) << log;
    EXPECT_TRUE(run.Log.filter(QStringLiteral("nelze uložit")).isEmpty()) << log;
    EXPECT_TRUE(run.Log.filter(QStringLiteral("Není načteno")).isEmpty()) << log;
    // Nothing written: no file changed, none added.
    EXPECT_EQ(Contents(copy.tmp.filePath(QStringLiteral("STARY"))), before);
}

TEST(CommandLine, TheDirectoryArgumentIsTheFirstThatIsNeitherOptionNorOptionsFile)
{
    EXPECT_EQ(DataDirectoryArgument({}), QString());
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("melvoj.ini")}), QString());
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("/data/ZDROJ"), QStringLiteral("Moje.INI")}),
              QStringLiteral("/data/ZDROJ"));
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("Moje.Ini"), QStringLiteral("/data/ZDROJ")}),
              QStringLiteral("/data/ZDROJ"));
    EXPECT_EQ(DataDirectoryArgument({QStringLiteral("ZDROJ")}), QDir::current().absoluteFilePath(QStringLiteral("ZDROJ")));
}

} // namespace
} // namespace melvoj
