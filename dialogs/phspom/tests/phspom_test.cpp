#include "dialogs/phspom/phspom.h"

#include "dialogs/species/speciesgroups.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dialogs;

namespace {

// The box characters of code page 852.
const QByteArray V("\xB3"), H("\xC4"), TL("\xDA"), TR("\xBF"), BL("\xC0"), BR("\xD9"), LT("\xC3"), RT("\xB4"),
    TT("\xC2"), BT("\xC1"), X("\xC5");

QByteArray Rep(const QByteArray& s, int n) { return s.repeated(n); }
QByteArray Right(const QByteArray& s, int w) { return QByteArray(qMax(0, w - int(s.size())), ' ') + s; }
QByteArray Left(const QByteArray& s, int w) { return s + QByteArray(qMax(0, w - int(s.size())), ' '); }

// n groups of w ─, joined in turn by the joiners.
QByteArray Groups(int n, int w, const QList<QByteArray>& joiners)
{
    QByteArray s;
    for (int i = 0; i < n; ++i)
        s += (i ? joiners[(i - 1) % joiners.size()] : QByteArray()) + Rep(H, w);
    return s;
}

// Cells of width w, each closed by │.
QByteArray Cells(const QList<QByteArray>& values, int count, int w)
{
    QByteArray s;
    for (int i = 0; i < count; ++i)
        s += Right(i < values.size() ? values[i] : QByteArray(), w) + V;
    return s;
}

struct Set {
    QByteArray number, form;
    QList<QByteArray> cells; // up to 42
};

struct Rule {
    QList<QByteArray> number, categories, species; // one entry per line
};

// A PHS.POM in the layout the management-set editor writes.
QByteArray MakePom(const QList<Set>& sets, const QList<QList<QByteArray>>& typeRows,
                   const QList<QList<QByteArray>>& overview, const QList<Rule>& rules)
{
    QList<QByteArray> lines;
    lines << "           Pestebni a tezebni zasahy na jednotlivych hospodarskych souborech" << "";
    lines << TL + Rep(H, 5) + TT + Rep(H, 7) + TT + Groups(21, 9, {TT}) + TR;
    QByteArray numbers;
    for (int i = 1; i <= 21; ++i)
        numbers += (i < 10 ? "    " + QByteArray::number(i) + "    " : "    " + QByteArray::number(i) + "   ") + V;
    lines << V + "hosp." + V + " forma " + V + numbers;
    lines << V + "soub." + V + "hosp.zp" + V + Cells({}, 42, 4);
    for (const Set& s : sets) {
        lines << LT + Rep(H, 5) + X + Rep(H, 7) + X + Groups(42, 4, {X}) + RT;
        lines << V + Right(s.number, 5) + V + Right(s.form, 4) + "   " + V + Cells(s.cells, 42, 4);
    }
    lines << BL + Rep(H, 5) + BT + Rep(H, 7) + BT + Groups(42, 4, {BT}) + BR << "";

    lines << "                            Prehled hospodarskych souboru";
    lines << TL + Rep(H, 11) + TT + Rep(H, 9) + TT + Rep(H, 19) + TT + Rep(H, 19) + TT + Rep(H, 19) + TT + Rep(H, 14)
                 + TT + Rep(H, 9) + TT + Rep(H, 9) + TR;
    lines << "\xB3Stanovistni\xB3" "extremni \xB3    exponovana     \xB3      kysela       \xB3       zivna       \xB3"
             "   oglejena   \xB3podmacena\xB3  luzni  \xB3";
    lines << "\xB3   rada    \xB3 J,X,Y,Z \xB3    C/W/,N,A,F     \xB3      M,K,I        \xB3       S,B,H,D     \xB3"
             "    V,O,P,Q   \xB3  T,G,R  \xB3   L,U   \xB3";
    QList<QByteArray> headerJoiners;
    for (char c : QByteArray("TKTTTKTTTKTTTKTTKTKT"))
        headerJoiners << (c == 'T' ? TT : X);
    lines << LT + Rep(H, 11) + X + Groups(21, 4, headerJoiners) + RT;
    for (const auto& row : typeRows)
        lines << V + Rep(" ", 11) + V + Cells(row, 21, 4);
    for (const auto& row : overview) {
        lines << LT + Rep(H, 11) + X + Groups(21, 4, {X}) + RT;
        lines << V + Right(row[0], 6) + "     " + V + Cells(row.mid(1), 21, 4);
    }
    lines << BL + Rep(H, 11) + BT + Groups(21, 4, {BT}) + BR << "";

    lines << "       Dreviny  a  kategorie  pro jednotlive kolonky  prehledu hosp. souboru";
    lines << TL + Rep(H, 2) + TT + Rep(H, 29) + TT + Rep(H, 134) + TR;
    for (int r = 0; r < rules.size(); ++r) {
        if (r)
            lines << LT + Rep(H, 2) + X + Rep(H, 29) + X + Rep(H, 134) + RT;
        for (int l = 0; l < rules[r].number.size(); ++l)
            lines << V + Right(rules[r].number[l], 2) + V + Right(rules[r].categories[l], 29) + V
                         + Left(rules[r].species[l], 134) + V;
    }
    lines << BL + Rep(H, 2) + BT + Rep(H, 29) + BT + Rep(H, 134) + BR;
    return lines.join("\r\n") + "\r\n";
}

QByteArray SamplePom()
{
    return MakePom(
        {
            {"1", "3", {"P10", "", " t 5"}},
            {"12", "1", {"m2"}},
            {"305", "2", {"m2", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                          "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "x127"}},
        },
        {
            {"", "1AB2", "", "", "3K", "3K1", "X"},
            {"0x", "", "", "", "3s"},
        },
        {
            {"1", "1", "", "12", "0", "77", "", "305"},
            {"2", "12", "12", "12"},
        },
        {
            {{"1", ""}, {"1:2,3", ""}, {"SM,BO", "DB,JX"}},
            {{"2"}, {"1"}, {"BK,sm"}},
        });
}

void WritePom(const QString& dir, const QByteArray& bytes, const QString& name = "PHS.POM")
{
    QFile f(QDir(dir).filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(PhsPom, ReadsTheThreeSections)
{
    QTemporaryDir dir;
    WritePom(dir.path(), SamplePom(), "phs.pom");
    platform::ScriptedInteraction ui;
    TPhsPom t;
    NactiPHSPom(dir.path(), t);

    // Section 1: the set list, forms and interventions.
    EXPECT_EQ(t.SeznamHS.Cislo[0], 0);
    EXPECT_EQ(t.SeznamHS.Cislo[1], 1);
    EXPECT_EQ(t.SeznamHS.Cislo[2], 12);
    EXPECT_EQ(t.SeznamHS.Cislo[3], 305);
    EXPECT_EQ(t.SeznamHS.Cislo[4], 999);
    EXPECT_EQ(t.SeznamHS.Cislo[200], 999);
    EXPECT_EQ(t.Formy.Forma[1], 3);
    EXPECT_EQ(t.Formy.Forma[3], 2);
    EXPECT_EQ(t.Zasahy.Zasahy[1][0].Pismeno, 'p');
    EXPECT_EQ(t.Zasahy.Zasahy[1][0].Hodnota, 10);
    EXPECT_EQ(t.Zasahy.Zasahy[1][1].Pismeno, 'p'); // an empty cell repeats the one before
    EXPECT_EQ(t.Zasahy.Zasahy[1][1].Hodnota, 10);
    EXPECT_EQ(t.Zasahy.Zasahy[1][2].Pismeno, 't');
    EXPECT_EQ(t.Zasahy.Zasahy[1][2].Hodnota, 5);
    EXPECT_EQ(t.Zasahy.Zasahy[3][40].Pismeno, 'm');
    EXPECT_EQ(t.Zasahy.Zasahy[3][41].Pismeno, 'x');
    EXPECT_EQ(t.Zasahy.Zasahy[3][41].Hodnota, 127);

    // Section 2: forest types, longest codes first, and the overview.
    QStringList types;
    for (const TLesniTypSloupce& lt : t.LesniTypy.Typy)
        types << QStringLiteral("%1@%2").arg(lt.Kod).arg(lt.Sloupec);
    EXPECT_EQ(types.join(" "), "1AB2@2 3K1@6 3K@5 0X@1 3S@5");
    EXPECT_EQ(t.Prehled.Pozice[1][1], 1);
    EXPECT_EQ(t.Prehled.Pozice[1][2], 1); // empty: repeats
    EXPECT_EQ(t.Prehled.Pozice[1][3], 2);
    EXPECT_EQ(t.Prehled.Pozice[1][4], 0); // "0" without a message
    EXPECT_EQ(t.Prehled.Pozice[1][5], 0); // 77 is not a set
    EXPECT_EQ(t.Prehled.Pozice[1][7], 3);
    EXPECT_EQ(t.Prehled.Pozice[2][3], 2);
    EXPECT_EQ(ui.Texts("warn"), QStringList{"V seznamu neni soubor 77"});

    // Section 3: categories in order of first appearance, "1:2" apart from "1".
    ASSERT_EQ(t.PocetKategorii, 3);
    EXPECT_EQ(t.Kategorie[1].Kod + '|' + t.Kategorie[1].Status, "1|2");
    EXPECT_EQ(t.Kategorie[2].Kod + '|' + t.Kategorie[2].Status, "3| ");
    EXPECT_EQ(t.Kategorie[3].Kod + '|' + t.Kategorie[3].Status, "1| ");
    EXPECT_EQ(t.Kategorie[4].Kod + '|' + t.Kategorie[4].Status, "XXX| ");
    for (int category : {1, 2})
        for (const char* code : {"SM", "BO", "DB", "JX"}) // both lines of the rule
            EXPECT_EQ(t.DrevinyRadky.Radek[category][IndexDreviny(code)], 1) << category << code;
    EXPECT_EQ(t.DrevinyRadky.Radek[3][IndexDreviny("BK")], 2);
    EXPECT_EQ(t.DrevinyRadky.Radek[3][IndexDreviny("SM")], 2);
    EXPECT_EQ(t.DrevinyRadky.Radek[3][IndexDreviny("BO")], 0);
    EXPECT_EQ(t.DrevinyRadky.Radek[1][IndexDreviny("BK")], 0);
}

TEST(PhsPom, FaultsStopTheReadingAndKeepWhatWasRead)
{
    QTemporaryDir dir;
    TPhsPom t;
    EXPECT_THROW(NactiPHSPom(dir.path(), t), TPhsPomError); // no file

    // Cut inside section 2: section 1 stays read.
    const QByteArray whole = SamplePom();
    WritePom(dir.path(), whole.left(whole.indexOf("\xB3     1     \xB3")));
    try {
        NactiPHSPom(dir.path(), t);
        ADD_FAILURE() << "no error";
    } catch (const TPhsPomError& e) {
        EXPECT_STREQ(e.what(), "Soubor PHS.POM končí uprostřed oddílu.");
    }
    EXPECT_EQ(t.SeznamHS.Cislo[2], 12);

    QList<Set> many;
    for (int i = 1; i <= 201; ++i)
        many.append({QByteArray::number(i), "1", {}});
    WritePom(dir.path(), MakePom(many, {}, {}, {}));
    EXPECT_THROW(NactiPHSPom(dir.path(), t), TPhsPomError);
    EXPECT_EQ(t.SeznamHS.Cislo[200], 200);

    WritePom(dir.path(), MakePom({{"1", "1", {"a200"}}}, {}, {}, {}));
    EXPECT_THROW(NactiPHSPom(dir.path(), t), TPhsPomError);

    WritePom(dir.path(), MakePom({{"1", "1", {}}}, {}, {{"31", "1"}}, {}));
    EXPECT_THROW(NactiPHSPom(dir.path(), t), TPhsPomError);

    QList<QByteArray> categories;
    for (int i = 1; i <= 21; ++i)
        categories << QByteArray::number(i);
    WritePom(dir.path(), MakePom({{"1", "1", {}}}, {}, {}, {{{"1"}, {categories.join(',')}, {"SM"}}}));
    EXPECT_THROW(NactiPHSPom(dir.path(), t), TPhsPomError);
}
