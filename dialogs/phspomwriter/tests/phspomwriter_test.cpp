#include "dialogs/phspomwriter/phspomwriter.h"

#include "dialogs/phspom/phspom.h"
#include "dialogs/species/speciesgroups.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "platform/fs/atomicfile.h"
#include "platform/text/codepage.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dialogs;

namespace {

QString SamplePhs() { return QStringLiteral(VARDO_SAMPLES_DIR "/PHS"); }

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The lines of a file written with CR LF, without their line ends.
QList<QByteArray> Lines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // behind the last line end
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}

// The cells of a framed line, as text.
QStringList Cells(const QByteArray& line)
{
    QStringList cells;
    for (const QByteArray& c : line.split('\xB3'))
        cells << platform::FromCp1250(c);
    return cells.mid(1, cells.size() - 2);
}

// The lines of a section: behind the first line starting with `top`, up to
// the first line starting with └.
QList<QByteArray> Section(const QList<QByteArray>& lines, const QByteArray& top)
{
    qsizetype i = 0;
    while (i < lines.size() && !lines[i].startsWith(top))
        ++i;
    QList<QByteArray> out;
    while (++i < lines.size() && !lines[i].startsWith('\xC0'))
        out << lines[i];
    return out;
}

// The species-and-category lines as "number|categories|species" with the
// blanks of the padding removed, one entry per line; separators as "-".
QStringList RuleLines(const QByteArray& pom)
{
    QStringList out;
    for (const QByteArray& line : Section(Lines(pom), "\xDA\xC4\xC4\xC2")) {
        if (line.startsWith('\xC3')) {
            out << "-";
            continue;
        }
        QStringList cells = Cells(line);
        for (QString& c : cells)
            c = c.trimmed();
        out << cells.join('|');
    }
    return out;
}

class PhsPomWriterTest : public ::testing::Test {
protected:
    void SetUp() override { forest::RegisterForestCodelistClasses(); }
    void TearDown() override { platform::SetBeforeRenameHookForTests({}); }

    forest::TCisHs& Set(qint32 number, qint32 form)
    {
        sets.CisHs()->SetNovyPrvekVzdy(QString::number(number));
        auto* hs = sets.CisHs()->Aktualni<forest::TCisHs>();
        hs->CISLO_HS = number;
        hs->HOSP_ZP = form;
        return *hs;
    }
    void TypeRow(const QStringList& types)
    {
        sets.LesTypPhs()->SetNovyPrvekVzdy(QString::number(sets.LesTypPhs()->GetCount()));
        auto* row = sets.LesTypPhs()->Aktualni<forest::TLesTypPhs>();
        for (int i = 0; i < types.size(); ++i)
            row->SlLesTyp[i] = types[i];
    }
    void OverviewRow(qint32 number, const QStringList& columns)
    {
        sets.HospSoubPhs()->SetNovyPrvekVzdy(QString::number(sets.HospSoubPhs()->GetCount()));
        auto* row = sets.HospSoubPhs()->Aktualni<forest::THospSoubPhs>();
        row->CisRad1 = number;
        for (int i = 0; i < columns.size(); ++i)
            row->SlHospSoub[i] = columns[i];
    }
    void Rule(qint32 row, const QString& categories, const QString& species)
    {
        sets.DrKtgPhs()->SetNovyPrvekVzdy(QString::number(sets.DrKtgPhs()->GetCount()));
        auto* rule = sets.DrKtgPhs()->Aktualni<forest::TDrKtgPhs>();
        rule->CisRadku = row;
        rule->Ktg_ZvlSt = categories;
        rule->ZkrDrev = species;
    }
    // A small PHS: one set, one forest-type row, two overview rows, two rules.
    void SmallPhs()
    {
        forest::TCisHs& hs = Set(7, 2);
        hs.OBMYTI = 100;
        hs.OBN_DOBA = 20;
        hs.POC_PROR = 10;
        hs.POC_PROB = 30;
        TypeRow({"1AB2", "3K", "5\u010C"}); // Č: byte C8 in code page 1250, AC in 852
        OverviewRow(1, {"7", "", "0"});
        OverviewRow(2, {"7"});
        Rule(1, "10,10:12", "SM,BO");
        Rule(2, "20", "BK");
    }
    QByteArray Write()
    {
        EXPECT_TRUE(UlozPhsPom(sets, dir.path()));
        return ReadAll(dir.filePath("PHS.POM"));
    }

    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
    forest::TCiselVardo sets;
};

TEST_F(PhsPomWriterTest, TheSampleRulesReadBackAsTheyAreHeld)
{
    sets.NactiPHS(SamplePhs(), true);
    const QList<forest::TCisHs*> hs = [&] {
        QList<forest::TCisHs*> out;
        for (int i = 0; i < sets.CisHs()->GetCount(); ++i)
            out << dynamic_cast<forest::TCisHs*>(sets.CisHs()->GetElement(i));
        return out;
    }();
    ASSERT_GE(hs.size(), 5);
    ASSERT_GE(sets.HospSoubPhs()->GetCount(), 5);
    ASSERT_GE(sets.DrKtgPhs()->GetCount(), 5);
    const QByteArray first = Write();
    TPhsPom t;
    NactiPHSPom(dir.path(), t);
    EXPECT_TRUE(ui.Events().isEmpty()) << ui.Events().first().text.toStdString();

    // Interventions: every set in order with its form and the code of each age.
    for (int p = 1; p <= hs.size(); ++p) {
        const forest::TCisHs& s = *hs[p - 1];
        EXPECT_EQ(t.SeznamHS.Cislo[p], s.CISLO_HS);
        EXPECT_EQ(t.Formy.Forma[p], s.HOSP_ZP);
        for (int j = 1; j <= 42; ++j) {
            const QString code = s.ZasahProVek(5 * j - 2);
            const TZasah cell = t.Zasahy.Zasahy[p][j - 1];
            EXPECT_EQ(QString(QChar(cell.Pismeno)) + (cell.Hodnota ? QString::number(cell.Hodnota) : ""), code)
                << s.CISLO_HS << " cell " << j;
        }
    }
    EXPECT_EQ(t.SeznamHS.Cislo[hs.size() + 1], kPhsKonecSeznamu);

    // Overview: the forest types of the columns and the set of every cell.
    QStringList types;
    for (const TLesniTypSloupce& lt : t.LesniTypy.Typy)
        types << QStringLiteral("%1@%2").arg(lt.Kod).arg(lt.Sloupec);
    EXPECT_EQ(types.join(' '), "5B@1 5K@2 5S@3 5I@4 5N@5");
    auto position = [&](const QString& set) {
        for (int p = 1; p <= hs.size(); ++p)
            if (hs[p - 1]->CISLO_HS == set.toInt())
                return p;
        return 0;
    };
    for (int i = 0; i < sets.HospSoubPhs()->GetCount(); ++i) {
        const auto* row = dynamic_cast<forest::THospSoubPhs*>(sets.HospSoubPhs()->GetElement(i));
        for (int c = 0; c < forest::kPocetSloupcuPhs; ++c)
            EXPECT_EQ(t.Prehled.Pozice[row->CisRad1][c + 1], position(row->HSProSloupec(c)))
                << "row " << row->CisRad1 << " column " << c + 1;
    }

    // Species and categories: "10", "10:12", "10:3" and "21a" in order of first
    // appearance; a later rule for the same category and species wins.
    ASSERT_EQ(t.PocetKategorii, 4);
    QStringList categories;
    for (int k = 1; k <= 4; ++k)
        categories << t.Kategorie[k].Kod + ':' + t.Kategorie[k].Status;
    EXPECT_EQ(categories.join(' '), "10:  10:12 10:3 21a: ");
    EXPECT_EQ(t.DrevinyRadky.Radek[1][IndexDreviny("SM")], 1);
    EXPECT_EQ(t.DrevinyRadky.Radek[1][IndexDreviny("JV")], 2);
    EXPECT_EQ(t.DrevinyRadky.Radek[1][IndexDreviny("BO")], 5);
    EXPECT_EQ(t.DrevinyRadky.Radek[2][IndexDreviny("MD")], 4);
    EXPECT_EQ(t.DrevinyRadky.Radek[3][IndexDreviny("JD")], 3);
    EXPECT_EQ(t.DrevinyRadky.Radek[4][IndexDreviny("SM")], 3);
    EXPECT_EQ(t.DrevinyRadky.Radek[4][IndexDreviny("MD")], 0);

    // The same rules give the same bytes.
    EXPECT_EQ(Write(), first);
}

TEST_F(PhsPomWriterTest, TheLayoutIsFramedInCodePage852WithCrLf)
{
    SmallPhs();
    const QByteArray pom = Write();
    ASSERT_FALSE(pom.isEmpty());
    EXPECT_EQ(pom.count('\n'), pom.count("\r\n")) << "every line ends with CR LF";
    EXPECT_EQ(pom.count('\r'), pom.count("\r\n"));
    const QList<QByteArray> lines = Lines(pom);

    // Line widths per section; titles and empty lines apart.
    const QByteArray topOf1 = "\xDA\xC4\xC4\xC4\xC4\xC4\xC2";
    const QByteArray topOf2 = "\xDA" + QByteArray(11, '\xC4') + "\xC2";
    const QByteArray topOf3 = "\xDA\xC4\xC4\xC2";
    int width = 0;
    QMap<int, int> widths;
    for (const QByteArray& l : lines) {
        if (l.startsWith(topOf1))
            width = 225;
        else if (l.startsWith(topOf2))
            width = 118;
        else if (l.startsWith(topOf3))
            width = 169;
        if (l.startsWith('\xB3') || l.startsWith('\xDA') || l.startsWith('\xC3') || l.startsWith('\xC0')) {
            EXPECT_EQ(l.size(), width) << l.toStdString();
            ++widths[width];
        }
    }
    EXPECT_EQ(widths[225], 6);  // borders, two headers, a separator and a row
    EXPECT_EQ(widths[118], 10); // borders, headers, a forest-type row, two separators and rows
    EXPECT_EQ(widths[169], 5);  // borders, two rules and the separator between them

    // The lines in their order, with the exact bytes of each kind.
    const QByteArray v("\xB3");
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[0], "           Pestebni a tezebni zasahy na jednotlivych hospodarskych souborech");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "\xDA" + QByteArray(5, '\xC4') + "\xC2" + QByteArray(7, '\xC4')
                            + ("\xC2" + QByteArray(9, '\xC4')).repeated(21) + "\xBF");
    EXPECT_EQ(lines[3].mid(0, 15), v + "hosp." + v + " forma " + v);
    EXPECT_TRUE(lines[3].contains(v + "    13   " + v + "   14    " + v));
    EXPECT_TRUE(lines[3].endsWith(v + "   21    " + v));
    EXPECT_EQ(lines[4], v + "soub." + v + "hosp.zp" + v + ("    " + v).repeated(42));
    EXPECT_EQ(lines[5], "\xC3" + QByteArray(5, '\xC4') + "\xC5" + QByteArray(7, '\xC4')
                            + ("\xC5" + QByteArray(4, '\xC4')).repeated(42) + "\xB4");
    // The ages 3, 8, 13, ...: below cleaning, cleaning from 10, thinning
    // from 30, the felling table from 81 (rotation 100, period 20).
    const QStringList cells = Cells(lines[6]);
    ASSERT_EQ(cells.size(), 44);
    EXPECT_EQ(cells.mid(0, 9).join('|'), "    7|   2   |   o|   o|  p1|  p1|  p1|  p1| v10");
    EXPECT_EQ(cells.mid(17, 4).join('|'), " v10| t25| t25| t67"); // ages 78, 83, 88, 93
    EXPECT_EQ(cells.last(), "t100");
    EXPECT_EQ(lines[7], "\xC0" + QByteArray(5, '\xC4') + "\xC1" + QByteArray(7, '\xC4')
                            + ("\xC1" + QByteArray(4, '\xC4')).repeated(42) + "\xD9");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "                            Prehled hospodarskych souboru");
    EXPECT_EQ(lines[10], "\xDA" + QByteArray(11, '\xC4') + "\xC2" + QByteArray(9, '\xC4') + "\xC2"
                             + QByteArray(19, '\xC4') + "\xC2" + QByteArray(19, '\xC4') + "\xC2" + QByteArray(19, '\xC4')
                             + "\xC2" + QByteArray(14, '\xC4') + "\xC2" + QByteArray(9, '\xC4') + "\xC2"
                             + QByteArray(9, '\xC4') + "\xBF");
    EXPECT_EQ(lines[11], "\xB3Stanovistni\xB3" "extremni \xB3    exponovana     \xB3      kysela       \xB3"
                         "       zivna       \xB3   oglejena   \xB3podmacena\xB3  luzni  \xB3");
    EXPECT_EQ(lines[12], "\xB3   rada    \xB3 J,X,Y,Z \xB3    C/W/,N,A,F     \xB3      M,K,I        \xB3"
                         "       S,B,H,D     \xB3    V,O,P,Q   \xB3  T,G,R  \xB3   L,U   \xB3");
    QByteArray headerSeparator = "\xC3" + QByteArray(11, '\xC4');
    for (const char joint : QByteArray("KTKTTTKTTTKTTTKTTKTKT"))
        headerSeparator += (joint == 'K' ? "\xC5" : "\xC2") + QByteArray(4, '\xC4');
    EXPECT_EQ(lines[13], headerSeparator + "\xB4");
    EXPECT_EQ(lines[14], v + QByteArray(11, ' ') + v + "1AB2" + v + "  3K" + v + "  5\xC8" + v
                             + ("    " + v).repeated(18));
    const QByteArray dataSeparator = "\xC3" + QByteArray(11, '\xC4') + ("\xC5" + QByteArray(4, '\xC4')).repeated(21) + "\xB4";
    EXPECT_EQ(lines[15], dataSeparator);
    EXPECT_EQ(lines[16], v + "     1     " + v + "   7" + v + "    " + v + "   0" + v + ("    " + v).repeated(18));
    EXPECT_EQ(lines[17], dataSeparator);
    EXPECT_EQ(lines[18].left(23), v + "     2     " + v + "   7" + v + "    " + v);
    EXPECT_EQ(lines[19], "\xC0" + QByteArray(11, '\xC4') + ("\xC1" + QByteArray(4, '\xC4')).repeated(21) + "\xD9");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], "       Dreviny  a  kategorie  pro jednotlive kolonky  prehledu hosp. souboru");
    EXPECT_EQ(lines[22], "\xDA\xC4\xC4\xC2" + QByteArray(29, '\xC4') + "\xC2" + QByteArray(134, '\xC4') + "\xBF");
    EXPECT_EQ(lines[23], v + " 1" + v + QByteArray(21, ' ') + "10,10:12" + v + "SM,BO" + QByteArray(129, ' ') + v);
    EXPECT_EQ(lines[24], "\xC3\xC4\xC4\xC5" + QByteArray(29, '\xC4') + "\xC5" + QByteArray(134, '\xC4') + "\xB4");
    EXPECT_EQ(lines[25], v + " 2" + v + QByteArray(27, ' ') + "20" + v + "BK" + QByteArray(132, ' ') + v);
    // No separator after the last rule: the bottom border follows, and ends the file.
    EXPECT_EQ(lines[26], "\xC0\xC4\xC4\xC1" + QByteArray(29, '\xC4') + "\xC1" + QByteArray(134, '\xC4') + "\xD9");
}

TEST_F(PhsPomWriterTest, LongListsContinueOnFurtherLines)
{
    const QString cat29 = "1:1,22:22,33,44,55,66,77,88,9";        // 29 characters
    const QString cat30 = "1:1,22:22,33,44,55,66,77,88,99";       // 30: at its last comma within 29
    const QString noComma30 = QString(30, 'K');                    // 28 and the rest
    QStringList sp;
    for (int i = 0; i < 45; ++i)
        sp << (i % 2 ? "SM" : "BO");
    const QString species134 = sp.join(',').left(134);          // 134 characters: one line
    const QString species200 = sp.join(',') + ",DB,JD,MD";       // broken at the last comma within 134
    const QString noComma135 = QString(135, 'X');                // 133 and the rest
    struct Case {
        QString categories, species;
        QStringList lines;
    } cases[] = {
        {cat29, "SM", {"1|" + cat29 + "|SM"}},
        {cat30, "SM", {"1|1:1,22:22,33,44,55,66,77,88|SM", "|99|"}},
        {noComma30, "", {"1|" + QString(28, 'K') + "|", "|KK|"}},
        {"10", species134, {"1|10|" + species134}},
        {"10", species200, {"1|10|" + sp.join(',').left(131), "||" + sp.join(',').mid(132) + ",DB,JD,MD"}},
        {"10", noComma135, {"1|10|" + QString(133, 'X'), "||XX"}},
        {"", "", {"1||"}},
    };
    for (const Case& c : cases) {
        sets.DrKtgPhs()->Vyprazdni();
        Rule(1, c.categories, c.species);
        EXPECT_EQ(RuleLines(Write()), c.lines) << c.categories.toStdString() << " / " << c.species.toStdString();
    }

    // Read back: every species of both lines counts for the rule. (The reader
    // finds the first section by its row separator, so it needs a set.)
    Set(1, 2);
    sets.DrKtgPhs()->Vyprazdni();
    Rule(3, "10", species200);
    Rule(4, "20", "BK");
    const QStringList lines = RuleLines(Write());
    EXPECT_EQ(lines.count("-"), 1) << "a separator between two rules only";
    EXPECT_EQ(lines.last(), "4|20|BK");
    TPhsPom t;
    NactiPHSPom(dir.path(), t);
    for (const char* code : {"SM", "BO", "DB", "JD", "MD"})
        EXPECT_EQ(t.DrevinyRadky.Radek[1][IndexDreviny(code)], 3) << code;
    EXPECT_EQ(t.DrevinyRadky.Radek[2][IndexDreviny("BK")], 4);
}

TEST_F(PhsPomWriterTest, AValueLongerThanItsColumnIsWrittenWhole)
{
    Set(123456, 2);
    OverviewRow(1, {"12345", "7"});
    const QList<QByteArray> lines = Lines(Write());
    ASSERT_GT(lines.size(), 15);
    EXPECT_TRUE(lines[6].startsWith("\xB3" "123456\xB3   2   \xB3")) << lines[6].toStdString();
    EXPECT_EQ(lines[6].size(), 226);
    EXPECT_TRUE(lines[15].startsWith("\xB3     1     \xB3" "12345\xB3   7\xB3")) << lines[15].toStdString();
    EXPECT_EQ(lines[15].size(), 119);
}

TEST_F(PhsPomWriterTest, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    SmallPhs();
    const QByteArray old = "star\xE9 PHS\r\n";
    struct Case {
        const char* what;
        std::function<void(const QString& target)> arrange;
    } cases[] = {
        {"the file beside cannot be created",
         [](const QString& target) {
             platform::SetCreateTemporaryHookForTests([target](const QString& t) { return t != target; });
         }},
        {"the rename fails",
         [](const QString&) { platform::SetBeforeRenameHookForTests([](const QString&) { return false; }); }},
    };
    for (const Case& c : cases) {
        QTemporaryDir phs;
        const QString target = QDir(phs.path()).filePath("phs.pom");
        WriteAll(target, old);
        c.arrange(target);
        ui.Clear();
        EXPECT_FALSE(UlozPhsPom(sets, phs.path())) << c.what;
        EXPECT_EQ(ui.Texts("warn"), QStringList{" PHS.POM ponechán původní."}) << c.what;
        EXPECT_EQ(ReadAll(target), old) << c.what;
        EXPECT_EQ(QDir(phs.path()).entryList(QDir::Files), QStringList{"phs.pom"}) << c.what;
        platform::SetBeforeRenameHookForTests({});
        platform::SetCreateTemporaryHookForTests({});
    }

    // A directory that does not exist.
    ui.Clear();
    EXPECT_FALSE(UlozPhsPom(sets, dir.filePath("nic")));
    EXPECT_EQ(ui.Texts("warn"), QStringList{" PHS.POM ponechán původní."});
    EXPECT_FALSE(QDir(dir.filePath("nic")).exists());
}

TEST_F(PhsPomWriterTest, AnExistingFileInAnotherLetterCaseIsReplaced)
{
    SmallPhs();
    WriteAll(dir.filePath("phs.pom"), "stary\r\n");
    EXPECT_TRUE(UlozPhsPom(sets, dir.path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"phs.pom"});
    EXPECT_TRUE(ReadAll(dir.filePath("phs.pom")).startsWith("           Pestebni"));
    EXPECT_TRUE(ui.Events().isEmpty());
}

} // namespace
