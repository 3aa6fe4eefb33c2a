// Locating the return table and the parcel-overlap table: the start from
// the remembered place, the choice remembered, a cancel changing nothing and
// the settings file of C:\wzv searched first by the return-table search only.
#include "unit/services/vyhledanitabulek.h"

#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace forest {
namespace {

// Keeps every search inside temporary directories: `program` stands for the program's directory
// and `disk` for drive C. No vzv.ini exists at the start of a test, so the first search in it
// meets no remembered path.
class TableSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drive C: of the settings is a directory of the test.
        predtim = qgetenv("VARDO_DRIVE_C");
        qputenv("VARDO_DRIVE_C", disk.path().toUtf8());
        program = tmp.filePath(QStringLiteral("program"));
        QDir().mkpath(program);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process and would otherwise lead later tests to a
        // deleted directory. An unset variable reads as empty, so an empty former value is
        // restored by unsetting it.
        if (predtim.isEmpty())
            qunsetenv("VARDO_DRIVE_C");
        else
            qputenv("VARDO_DRIVE_C", predtim);
    }
    // A chooser that records its start and answers `odpoved`.
    TVyberAdresare Vyber(const QString& odpoved)
    {
        // The chooser writes into the fixture through `this`, so it may be used only within the
        // test. Starts and captions pile up over all searches of a test, in call order.
        return [this, odpoved](const QString& start, const QString& titulek, const QString& maska) {
            starty << start;
            titulky << titulek + QLatin1Char('|') + maska;
            return odpoved;
        };
    }
    QString Ulozeno(const QString& ini, const char* klic)
    {
        return platform::IniFile(ini).ReadString(QStringLiteral("DATABASE"), QString::fromLatin1(klic));
    }
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp, disk;
    QByteArray predtim;
    QString program;
    QStringList starty, titulky;
};

TEST_F(TableSearchTest, TheChoiceIsRememberedAndTheNextSearchStartsThere)
{
    const QString vzv = QDir(program).filePath(QStringLiteral("vzv.ini"));
    const QString navraty = tmp.filePath(QStringLiteral("navraty"));
    QDir().mkpath(navraty);
    // The chooser answers with a directory only; the file name is added by the search, spelled
    // navrat.DBF although the mask shown is Navrat.DBF.
    EXPECT_EQ(VyhledejTabulku(TabulkaNavratu(), program, Vyber(navraty)), navraty + QStringLiteral("/navrat.DBF"));
    EXPECT_EQ(Ulozeno(vzv, "NAVRAT"), navraty + QStringLiteral("/navrat.DBF"));
    EXPECT_EQ(VyhledejTabulku(TabulkaPrekryvuParcel(), program, Vyber(navraty)), navraty + QStringLiteral("/P0333.DBF"));
    EXPECT_EQ(Ulozeno(vzv, "PrekryvParcel"), navraty + QStringLiteral("/P0333.DBF"));
    // No key: the default "C:\" before its backslash, drive C; then the
    // directory of the remembered path.
    VyhledejTabulku(TabulkaNavratu(), program, Vyber(QString()));
    // The second start is "C:" again because the overlap table has its own key, still unset at
    // that point. The third search is cancelled, yet its start is recorded before the chooser
    // answers.
    EXPECT_EQ(starty, (QStringList{"C:", "C:", navraty}));
    EXPECT_EQ(titulky.first(), QString::fromUtf8("Vyhledej databázi návraty .|Navrat.DBF"));
    EXPECT_EQ(titulky[1], QString::fromUtf8("Vyhledej databázi prekryvu parcel .|P0333.DBF"));
}

TEST_F(TableSearchTest, AVanishedDirectoryStartsAtDriveCAndACancelChangesNothing)
{
    const QString vzv = QDir(program).filePath(QStringLiteral("vzv.ini"));
    // The first path is cut to D:\zadny\adresar, which does not exist; the second has no separator
    // to cut at. Both fall back to "C:\" with its backslash, unlike the "C:" that the cut default
    // gives.
    const std::pair<const char*, const char*> ulozene[] = {
        {"D:\\zadny\\adresar\\navrat.DBF", "C:\\"},
        {"navrat.DBF", "C:\\"}, // no directory part
    };
    for (const auto& [cesta, start] : ulozene) {
        platform::IniFile(vzv).WriteString(QStringLiteral("DATABASE"), QStringLiteral("NAVRAT"), QString::fromLatin1(cesta));
        // Without this the list would still hold the start of the previous case.
        starty.clear();
        EXPECT_EQ(VyhledejTabulku(TabulkaNavratu(), program, Vyber(QString())), QString());
        EXPECT_EQ(starty, QStringList{QString::fromLatin1(start)}) << cesta;
        EXPECT_EQ(Ulozeno(vzv, "NAVRAT"), QString::fromLatin1(cesta));
    }
}

TEST_F(TableSearchTest, OnlyTheReturnTableLooksAtTheWzvSettingsFirst)
{
    QDir().mkpath(disk.filePath(QStringLiteral("wzv")));
    const QString wzv = disk.filePath(QStringLiteral("wzv/vzv.ini"));
    QFile f(wzv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file's existence alone decides the choice, so a section without keys is enough.
    f.write("[DATABASE]\n");
    f.close();
    EXPECT_EQ(SouborNastaveniHledani(TabulkaNavratu(), program), wzv);
    EXPECT_EQ(SouborNastaveniHledani(TabulkaPrekryvuParcel(), program), QDir(program).filePath(QStringLiteral("vzv.ini")));
    const QString adresar = tmp.filePath(QStringLiteral("n"));
    QDir().mkpath(adresar);
    VyhledejTabulku(TabulkaNavratu(), program, Vyber(adresar));
    EXPECT_EQ(Ulozeno(wzv, "NAVRAT"), adresar + QStringLiteral("/navrat.DBF"));
    // The choice went to the file in wzv only; the program's own vzv.ini must not receive a copy.
    EXPECT_EQ(Ulozeno(QDir(program).filePath(QStringLiteral("vzv.ini")), "NAVRAT"), QString());
}

} // namespace
} // namespace forest
