// The management book into a workbook through the program and its
// template vzorPok1 beside it: the stand heading, the groups and the
// layout of the side mode, read back from <data>/XLS/zzz.xlsx.
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/ini/inifile.h"
#include "platform/office/tests/officereaders.h"
#include "platform/office/workbook.h"

#include <QJsonArray>

#include <QProcess>

#include <gtest/gtest.h>

namespace {

QString Spust(const brandul::testing::TSampleUnit& unit, const QStringList& polozky)
{
    QProcess brandul;
    brandul.start(QStringLiteral(BRANDUL_EXE), QStringList{QStringLiteral("--batch"), QStringLiteral("--data"),
                                                           unit.data, QStringLiteral("FVybTisk")} +
                                                   polozky);
    brandul.waitForFinished(20000);
    EXPECT_EQ(brandul.exitCode(), 0) << brandul.readAllStandardError().toStdString();
    return QString::fromUtf8(brandul.readAllStandardOutput());
}

TEST(KnihaDoExcelu, TheStandOfARowInTheLayoutOfTheSideMode)
{
    brandul::testing::TSampleUnit unit;
    const QString zzz = unit.data + QStringLiteral("/XLS/zzz.xlsx");
    struct TCase {
        const char* rezim;
        int sloupecOddeleni; // the compartment number in the stand heading
        int sloupecSkupiny;  // the group designation
    };
    const TCase cases[] = {{"0", 6, 6}, {"4", 72, 11}};
    for (const TCase& c : cases) {
        const QString out = Spust(unit, {QStringLiteral("ComboBox1=") + QString::fromLatin1(c.rezim),
                                         QStringLiteral("Edit1=1"), QStringLiteral("radek=1"), QStringLiteral("Button5")});
        EXPECT_TRUE(out.contains(QStringLiteral("OPEN: ") + zzz)) << out.toStdString();
        auto sesit = platform::office::TWorkbook::Load(zzz);
        const auto& list = sesit.Sheet(1);
        // Rows 1 to 28 are gone with the template: the second row of the stand
        // heading (the first one written at row 28) is the sheet's first.
        EXPECT_EQ(list.Text(1, c.sloupecOddeleni), QStringLiteral("1")) << c.rezim;
        EXPECT_EQ(list.Text(5, c.sloupecSkupiny), QStringLiteral("1a1")) << c.rezim;
    }
}

// The national-park edition's layouts from the form's buttons, read back
// independently: the first page's cells and the manual page breaks.
TEST(KnihaDoExcelu, TheParkLayoutsReadBackIndependently)
{
    brandul::testing::TSampleUnit unit;
    platform::IniFile(unit.phs + QStringLiteral("/PHS.INI"))
        .WriteString(QStringLiteral("ObecneParametry"), QStringLiteral("VerzeProNarodniPark"), QStringLiteral("ANO"));
    const QString zzz = unit.data + QStringLiteral("/XLS/zzz.xlsx");
    struct TCase {
        const char* name;
        QStringList polozky;
        QStringList bunky; // A1 references of the first page
        QStringList hodnoty;
        int prvniZlom; // the row before the first break
    };
    const TCase cases[] = {
        // Inner pages: page 1 left (its number in J1), the stand below the heading.
        {"layout 1 plain", {QStringLiteral("ComboBox1=5"), QStringLiteral("ButXLSDOR")}, {QStringLiteral("J1"), QStringLiteral("B6"), QStringLiteral("C1")},
         {QStringLiteral("1"), QStringLiteral("  1a1"), QStringLiteral("LHC:  612403")}, 20},
        // Records part: the page filled with blank rows to the page height.
        {"layout 1 records", {QStringLiteral("RBLheDor=TRUE"), QStringLiteral("ButXLSDOR")}, {QStringLiteral("B6"), QStringLiteral("B9")},
         {QStringLiteral("  1a1"), QStringLiteral("  1a11a1")}, 31},
        // Two pages one below the other, then the break.
        {"layout 2 records", {QStringLiteral("ComboBox1=0"), QStringLiteral("RBLheDor=TRUE"), QStringLiteral("ButXLSDOR2")}, {QStringLiteral("B1"), QStringLiteral("C6"), QStringLiteral("C26")},
         {QStringLiteral("612403"), QStringLiteral("  1a1"), QStringLiteral("  1a2")}, 41},
    };
    for (const TCase& c : cases) {
        const QString out = Spust(unit, QStringList{QStringLiteral("Edit1=1"), QStringLiteral("radek=1"), QStringLiteral("Edit3=0")} + c.polozky);
        EXPECT_TRUE(out.contains(QStringLiteral("OPEN: ") + zzz)) << c.name << out.toStdString();
        const QJsonDocument json = platform::office::testing::RunPython(
            QStringLiteral("import sys, json, openpyxl\n"
                           "ws = openpyxl.load_workbook(sys.argv[1])['List1']\n"
                           "print(json.dumps({'cells': ['' if ws[a].value is None else str(ws[a].value) for a in sys.argv[2:]],\n"
                           "                  'breaks': [b.id for b in ws.row_breaks.brk]}))\n"),
            QStringList{zzz} + c.bunky);
        QStringList hodnoty;
        for (const auto& v : json[QStringLiteral("cells")].toArray())
            hodnoty << v.toString();
        EXPECT_EQ(hodnoty, c.hodnoty) << c.name;
        const QJsonArray zlomy = json[QStringLiteral("breaks")].toArray();
        ASSERT_FALSE(zlomy.isEmpty()) << c.name;
        EXPECT_EQ(zlomy.first().toInt(), c.prvniZlom) << c.name;
    }
}

} // namespace
