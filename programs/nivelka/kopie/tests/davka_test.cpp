// nivelka --batch on two small sets the tests build: the copy commands with
// their conflict answers, missing columns, the target left whole or as it
// was, the lists, and the deletion.
#include "programs/nivelka/kopie/davka.h"
#include "programs/nivelka/kopie/davkoverozhodovani.h"
#include "programs/nivelka/kopie/moduly.h"
#include "programs/nivelka/kopie/prikaz.h"
#include "programs/nivelka/kopie/seznam.h"
#include "programs/nivelka/kopie/tests/sady.h"

#include "platform/db/faultpoints.h"
#include "platform/db/field.h"
#include "platform/db/restructure.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "storage/paradox98/ovr98.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace nivelkatest;

// What one batch run gave back: the exit code and the texts written to its output and error
// streams. Questions and messages are looked for in Chyby.
struct TBeh {
    int Kod;
    QString Vystup, Chyby;
};

// Gives each test a filled source and an empty target in a temporary directory of its own, and
// runs the batch command inside the test process.
class NivelkaDavka : public ::testing::Test {
protected:
    void SetUp() override
    {
        odkud = NaplnenaSada(tmp.path(), QStringLiteral("odkud"));
        kam = PrazdnaSada(tmp.path(), QStringLiteral("kam"));
    }

    // Puts the answers in front of the command, each as its own "--odpoved", in the order in which
    // the questions are to use them up.
    TBeh Spust(QStringList argumenty, const QStringList& odpovedi = {})
    {
        // The settings directory is the temporary one, so a vzv.ini beside the program has no
        // influence on the tests.
        QStringList vse{QStringLiteral("--batch"), QStringLiteral("--nastaveni"), tmp.path(), QStringLiteral("--ciselnik"),
                        Vzorky() + QStringLiteral("/CISELNIK")};
        for (const QString& o : odpovedi)
            vse << QStringLiteral("--odpoved") << o;
        vse << argumenty;
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        const int kod = nivelka::SpustDavku(vse, out, err);
        // The streams buffer their text; without the flush the strings could be copied into the
        // result incomplete.
        out.flush();
        err.flush();
        return {kod, vystup, chyby};
    }
    // Reads `kam` at the time of the call, so a test may point it to another set and go on using
    // this helper.
    TBeh Prikaz(const QStringList& prikaz, const QStringList& odpovedi = {})
    {
        return Spust(prikaz + QStringList{odkud, kam}, odpovedi);
    }

    // Adds a text column of 10 characters to a table of the source and
    // fills it in every row.
    void PridejSloupecDoZdroje(const char* tabulka)
    {
        const QString cesta = QDir(odkud).filePath(QLatin1String(tabulka));
        // Only the source gets the column, which makes it the missing one when a row of this table
        // is copied.
        platform::db::TFieldDef def{QStringLiteral("POZN10"), platform::db::TFieldType::ftString, 10};
        platform::db::AlterTable(cesta, {platform::db::TAlterOperation::Add(def)});
        platform::db::TTable t;
        t.SetTableName(cesta);
        t.Open();
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            t.FieldByName(QStringLiteral("POZN10")).SetAsString(QStringLiteral("deset znak"));
            t.Post();
        }
    }

    static int Pocet(const QString& text, const QString& co) { return int(text.count(co)); }

    // Removes the directory with both sets when the fixture ends.
    QTemporaryDir tmp;
    QString odkud, kam;
};

TEST_F(NivelkaDavka, VseDoPrazdneSadyZkopirujeKazdyRadekANeptaSe)
{
    const TBeh b = Prikaz({QStringLiteral("vse")});
    EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    // Nothing in an empty target can conflict, so no question may appear although no answers were
    // given.
    EXPECT_FALSE(b.Chyby.contains(QLatin1String("DOTAZ")));
    EXPECT_EQ(Obsah(kam), Obsah(odkud));
    // Every note line of a stand and of a stand group, not only the current one.
    EXPECT_EQ(Pocet(Obsah(kam).join('\n'), QStringLiteral("POR_POZN.DB")), 2);
    EXPECT_EQ(Pocet(Obsah(kam).join('\n'), QStringLiteral("PS_POZN.DB")), 2);
}

// A copy killed at any write of the dataset layer (the journals', the
// commit mark's and their removal included) leaves the target as before
// the command or holding every row copied, never some tables copied and
// others not: the next open of its tables for writing finishes or undoes
// the copy's batch.
TEST_F(NivelkaDavka, ZabitaKopieNechaCilJakBylNeboCeleZkopirovany)
{
    namespace f = platform::db::faults;
    constexpr qint64 kPosledniZapisy = 18;
    constexpr qint64 kKrokPredTim = 20;
    const QStringList pred = Obsah(kam);
    const QStringList po = Obsah(odkud);
    // The writes are counted on a target of its own, so that `kam` stays empty; its content was
    // taken above as the state before the command.
    const QString pocitany = PrazdnaSada(tmp.path(), QStringLiteral("pocet"));
    // With no fault armed this run goes through, and Writes() afterwards gives the number of
    // points at which a copy can be killed.
    f::Arm(f::TFault::None, 0);
    ASSERT_EQ(Spust({QStringLiteral("vse"), odkud, pocitany}).Kod, 0);
    const qint64 zapisu = f::Writes();
    f::Disarm();
    ASSERT_EQ(Obsah(pocitany), po);
    ASSERT_GT(zapisu, 10);
    // Every write of the batch's last step (the journals written, the
    // tables, the mark, the journals' removal), and a few of the posts
    // before it, which wait in memory.
    int cele = 0;
    for (qint64 n = 1; n <= zapisu; n += n < zapisu - kPosledniZapisy ? kKrokPredTim : 1) {
        // Each kill gets a new empty target; the remains of one must not become the starting state
        // of the next.
        const QString cil = PrazdnaSada(tmp.path(), QStringLiteral("k%1").arg(n));
        // The fault is armed in the child only, whose memory is separate, so the parent's process
        // goes on and can look at the files left behind.
        const pid_t dite = ::fork();
        if (dite == 0) {
            f::Arm(f::TFault::Kill, n);
            // _exit ends the child at once, without running the test framework's remaining code a
            // second time. Status 0 means that the armed write was never reached.
            Spust({QStringLiteral("vse"), odkud, cil});
            ::_exit(0);
        }
        int stav = 0;
        ::waitpid(dite, &stav, 0);
        // Makes sure the child really ended at the fault; a copy that finished normally would pass
        // the content check below without proving anything.
        ASSERT_TRUE(WIFEXITED(stav) && WEXITSTATUS(stav) == 137) << n;
        const QStringList obsah = Obsah(cil);
        EXPECT_TRUE(obsah == pred || obsah == po) << "zápis " << n << " z " << zapisu << ":\n"
                                                  << obsah.join('\n').toStdString();
        // Counts the kills that came late enough for the whole copy to show. Without this count
        // the test would also pass if every kill led back to the empty target.
        cele += obsah == po ? 1 : 0;
    }
    EXPECT_GE(cele, 3) << "killed after the commit mark: the copy is whole";
}

TEST_F(NivelkaDavka, VseSlouciExistujiciOddeleniBezDotazuAPtaSeNaJehoDilce)
{
    {
        // The block ends the module's life before the command opens the same directory.
        auto ovr = Modul(kam);
        const qint32 odd = Pridej(*ovr, "ODDELENI.DB", IdLHC(*ovr), {{"ODD", 1}});
        Pridej(*ovr, "DILEC.DB", odd, {{"DIL", "a"}});
    }
    const TBeh b = Prikaz({QStringLiteral("vse")}, {QStringLiteral("S")});
    EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    // Compartment 1 exists on both sides too, yet the only question concerns subcompartment 1a, so
    // a single "S" is enough for the whole command.
    EXPECT_EQ(Pocet(b.Chyby, QStringLiteral("DOTAZ")), 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("DOTAZ  |  Dílec \"1a\" již existuje. | S")));
    // The target's own 1a had no stands, so merging it leaves exactly the source's content, with
    // no second row for 1 or 1a.
    EXPECT_EQ(Obsah(kam), Obsah(odkud));
}

TEST_F(NivelkaDavka, BezOdpovediPrvniStretZastaviPrikazACilZustane)
{
    // Fills the target first, so that copying compartment 1 again is certain to conflict.
    Prikaz({QStringLiteral("vse")});
    const QStringList pred = Obsah(kam);
    const TBeh b = Prikaz({QStringLiteral("radek"), QStringLiteral("1")});
    // Code 4 stands for a conflict left without an answer; the question is still written out, with
    // nothing after its last bar.
    EXPECT_EQ(b.Kod, 4);
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("DOTAZ  |  Oddělení \"1\" již existuje. | \n")));
    EXPECT_EQ(Obsah(kam), pred);
}

// Subcompartment 1a exists in the target with another stand (9): each answer
// to its conflict.
TEST_F(NivelkaDavka, OdpovediNaStretDilce)
{
    // One set of answers and what has to follow from it. Lines in Obsahuje must all be in the
    // target afterwards, those in Neobsahuje must all be absent.
    struct TPripad {
        QStringList Odpovedi;
        int Kod;
        QStringList Zpravy;
        QStringList Obsahuje, Neobsahuje; // lines of the target
    };
    // The indent in these lines shows the depth of the row: two blanks for a subcompartment, four
    // for a stand.
    const QString dilA = QStringLiteral("  DILEC.DB DIL=a");
    const QString dilC = QStringLiteral("  DILEC.DB DIL=c");
    const QString por9 = QStringLiteral("    POROST.DB POR=9");
    const QString por1 = QStringLiteral("    POROST.DB POR=1 MAJ_KOD=3");
    // Stand 9 marks the old content and stand 1 the new. "N" keeps 9, "P" leaves only 1, "S" has
    // both under a, "D:c" leaves 9 under a and puts 1 under c. "D:cc" is refused and the next
    // answer taken; "D:a" is refused with no answer left, hence code 4; "Ano" does not fit a
    // conflict, hence code 1.
    const TPripad pripady[] = {
        {{QStringLiteral("N")}, 0, {}, {dilA, por9}, {por1, dilC}},
        {{QStringLiteral("P")}, 0, {}, {dilA, por1}, {por9, dilC}},
        {{QStringLiteral("S")}, 0, {}, {dilA, por9, por1}, {dilC}},
        {{QStringLiteral("D:c")}, 0, {}, {dilA, por9, dilC, por1}, {}},
        {{QStringLiteral("D:cc"), QStringLiteral("D:c")}, 0, {QStringLiteral("ZPRAVA Dílec se označuje jedním znakem.")},
         {dilC, por1, por9}, {}},
        {{QStringLiteral("D:a")}, 4, {QStringLiteral("ZPRAVA Dilec s tímto označením již existuje.")}, {por9}, {por1, dilC}},
        {{QStringLiteral("Ano")}, 1, {QStringLiteral("ZPRAVA Odpověď Ano nepatří k dotazu")}, {por9}, {por1}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Odpovedi.join(' ').toStdString());
        QTemporaryDir sada;
        // Replaces the fixture's target for this case only, because the answers of one case would
        // change the starting state of the next.
        kam = PrazdnaSada(sada.path(), QStringLiteral("kam"));
        {
            auto ovr = Modul(kam);
            const qint32 odd = Pridej(*ovr, "ODDELENI.DB", IdLHC(*ovr), {{"ODD", 1}});
            const qint32 dil = Pridej(*ovr, "DILEC.DB", odd, {{"DIL", "a"}});
            const qint32 por = Pridej(*ovr, "POROST.DB", dil, {{"POR", "9"}});
            Pridej(*ovr, "PS.DB", por, {{"PSK", " 9"}});
        }
        const TBeh b = Prikaz({QStringLiteral("radek"), QStringLiteral("1"), QStringLiteral("a")}, p.Odpovedi);
        EXPECT_EQ(b.Kod, p.Kod) << b.Chyby.toStdString();
        for (const QString& z : p.Zpravy)
            EXPECT_TRUE(b.Chyby.contains(z)) << b.Chyby.toStdString();
        const QStringList obsah = Obsah(kam);
        for (const QString& r : p.Obsahuje)
            EXPECT_TRUE(obsah.contains(r)) << r.toStdString() << "\n" << obsah.join('\n').toStdString();
        for (const QString& r : p.Neobsahuje)
            EXPECT_FALSE(obsah.contains(r)) << r.toStdString();
        // The text means "without a parent": deleting or merging 1a must not leave stand or group
        // rows behind that belong to nothing.
        EXPECT_FALSE(obsah.join('\n').contains(QLatin1String("bez rodiče"))) << obsah.join('\n').toStdString();
    }
}

TEST_F(NivelkaDavka, ChybejiciSloupecSeNaAnoDoplniJakoCharOJednuDelsi)
{
    PridejSloupecDoZdroje("POROST.DB");
    // One "Ano" is enough although the command runs twice: in the second run the column exists and
    // the question does not come up.
    const TBeh b = Prikaz({QStringLiteral("radek"), QStringLiteral("2")}, {QStringLiteral("Ano")});
    EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_EQ(Pocet(b.Chyby, QStringLiteral("ZPRAVA V tabulce POROST = POROST.DB chybí sloupec POZN10")), 1)
        << b.Chyby.toStdString();
    EXPECT_EQ(Pocet(b.Chyby, QStringLiteral("DOTAZ  | Mám doplnit chybějící sloupečky do tabulky POROST.DB? | Ano")), 1);
    platform::db::TTable t;
    t.SetTableName(QDir(kam).filePath(QStringLiteral("POROST.DB")));
    t.Open();
    ASSERT_NE(t.FindField(QStringLiteral("POZN10")), nullptr);
    // The source column has size 10 and TypSloupce asks for CHAR(11).
    EXPECT_EQ(t.FieldByName(QStringLiteral("POZN10")).Size(), 11);
    t.First();
    // The value is exactly ten characters long, so a column that came out too short would show
    // here.
    EXPECT_EQ(t.FieldByName(QStringLiteral("POZN10")).AsString(), QStringLiteral("deset znak"));
    // A single line for compartment 2: what the abandoned first run wrote does not stay beside the
    // rows of the second.
    EXPECT_EQ(Obsah(kam).filter(QStringLiteral("ODDELENI.DB")), QStringList{QStringLiteral("ODDELENI.DB ODD=2")});
}

TEST_F(NivelkaDavka, NeNaChybejiciSloupecUkonciPrikazACilZustaneJakByl)
{
    // This copy has to come before the source gets its new column, or it would itself stop at the
    // missing-column question.
    Prikaz({QStringLiteral("radek"), QStringLiteral("1")});
    const QStringList pred = Obsah(kam);
    PridejSloupecDoZdroje("PS.DB");
    // "P" on stand 1a1: the new stand's group lacks a column and "Ne" ends
    // the command; the old stand with its rows stays.
    const TBeh b = Prikaz({QStringLiteral("radek"), QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("1")},
                          {QStringLiteral("P"), QStringLiteral("Ne")});
    EXPECT_EQ(b.Kod, 1) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("DOTAZ  |  Porost \"1a1\" již existuje. | P")));
    // By the time of "Ne" the old stand had already been answered with "P", so equality here shows
    // that its deletion is taken back too.
    EXPECT_EQ(Obsah(kam), pred);
    // And a new element's upper rows do not stay either.
    const TBeh b2 = Prikaz({QStringLiteral("radek"), QStringLiteral("2")}, {QStringLiteral("Ne")});
    EXPECT_EQ(b2.Kod, 1);
    EXPECT_EQ(Obsah(kam), pred);
}

TEST_F(NivelkaDavka, RadekNajdeSkupinuIPozemekAZajistiCestu)
{
    // Kod and Zprava describe the outcome; an empty Radka means that the target has to stay
    // without any element.
    struct TPripad {
        QStringList Radek;
        int Kod;
        QString Zprava;
        QString Radka; // a line the target then holds
    };
    // The first four each fail one level deeper than the one before. Of the others, "1" finds the
    // group stored as " 1", "2" finds an other-land row of the same stand, and 1b brings its group
    // along.
    const TPripad pripady[] = {
        {{"9"}, 1, "ZPRAVA Oddělní 9 není v načítané databázi.", {}},
        {{"1", "x"}, 1, "ZPRAVA Dílec 1x není v načítané databázi.", {}},
        {{"1", "a", "7"}, 1, "ZPRAVA Porost  1a7 není v načítané databázi.", {}},
        {{"1", "a", "1", "9"}, 1, "ZPRAVA Skupina  1a19 není v načítané databázi.", {}},
        {{"1", "a", "1", "1"}, 0, {}, "      PS.DB PSK= 1 PSK_P=2,5"},
        {{"1", "a", "1", "2"}, 0, {}, "      JINE_POZ.DB JP=2 JP_DRUH=J"},
        {{"1", "b"}, 0, {}, "      PS.DB PSK= 2"},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Radek.join(' ').toStdString());
        QTemporaryDir sada;
        kam = PrazdnaSada(sada.path(), QStringLiteral("kam"));
        const TBeh b = Prikaz(QStringList{QStringLiteral("radek")} + p.Radek);
        EXPECT_EQ(b.Kod, p.Kod) << b.Chyby.toStdString();
        if (!p.Zprava.isEmpty())
            EXPECT_TRUE(b.Chyby.contains(p.Zprava)) << b.Chyby.toStdString();
        const QStringList obsah = Obsah(kam);
        // A failed search must not leave the upper rows behind: for 1a7 neither compartment 1 nor
        // subcompartment 1a may appear.
        if (p.Radka.isEmpty())
            EXPECT_TRUE(obsah.isEmpty()) << obsah.join('\n').toStdString();
        else
            EXPECT_TRUE(obsah.join('\n').contains(p.Radka)) << obsah.join('\n').toStdString();
    }
}

TEST_F(NivelkaDavka, TabulkaSeznamuSJmenemSMezerou)
{
    // The blank makes the name unusable in a select unless it is quoted, as OtevriVybranouTabulku
    // does.
    const QString seznam = QDir(tmp.path()).filePath(QStringLiteral("muj seznam.DB"));
    {
        platform::db::TTable t;
        t.SetTableName(seznam);
        t.FieldDefs().Add(QStringLiteral("ODD"), platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add(QStringLiteral("DIL"), platform::db::TFieldType::ftString, 1);
        t.CreateTable();
        t.Open();
        // Compartment 5 is not in the source and stands between two valid rows, so the test sees
        // whether the list goes on after it.
        for (const auto& [odd, dil] : {std::pair{2, "a"}, std::pair{5, "a"}, std::pair{1, "b"}}) {
            t.Append();
            t.FieldByName(QStringLiteral("ODD")).SetValue(odd);
            t.FieldByName(QStringLiteral("DIL")).SetValue(QString::fromLatin1(dil));
            t.Post();
        }
    }
    const TBeh b = Prikaz({QStringLiteral("tabulka"), seznam});
    // An element that is not found is only reported; the command still ends with 0 and keeps the
    // other rows.
    EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("ZPRAVA Oddělní 5 není v načítané databázi.")));
    const QStringList obsah = Obsah(kam);
    EXPECT_EQ(obsah.filter(QStringLiteral("ODDELENI.DB")),
              (QStringList{QStringLiteral("ODDELENI.DB ODD=1"), QStringLiteral("ODDELENI.DB ODD=2")}));
    // These are 2a and 1b; subcompartment 1a was not in the list and is not copied along with
    // compartment 1.
    EXPECT_EQ(obsah.filter(QStringLiteral("DILEC.DB")).size(), 2);
}

TEST_F(NivelkaDavka, SpatnySeznamJeOdmitnut)
{
    // A readable table that has subcompartments but no ODD column, without which its rows name no
    // element.
    const QString bezOdd = QDir(tmp.path()).filePath(QStringLiteral("bezodd.DB"));
    {
        platform::db::TTable t;
        t.SetTableName(bezOdd);
        t.FieldDefs().Add(QStringLiteral("DIL"), platform::db::TFieldType::ftString, 1);
        t.CreateTable();
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("DIL")).SetValue(QStringLiteral("a"));
        t.Post();
    }
    TBeh b = Prikaz({QStringLiteral("tabulka"), bezOdd});
    EXPECT_EQ(b.Kod, 1);
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("ZPRAVA Z tabulky nelze načítat, chybí sloupec ODD ")));
    // Has the extension of a table but plain text inside, so opening it fails before any column
    // can be looked at.
    const QString zadna = QDir(tmp.path()).filePath(QStringLiteral("text.DB"));
    QFile f(zadna);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("toto neni tabulka\n");
    f.close();
    b = Prikaz({QStringLiteral("tabulka"), zadna});
    EXPECT_EQ(b.Kod, 1);
    // Only the prefix is compared, since the rest of the message comes from the database layer.
    EXPECT_TRUE(b.Chyby.startsWith(QLatin1String("ZPRAVA "))) << b.Chyby.toStdString();
    EXPECT_TRUE(Obsah(kam).isEmpty());
}

TEST_F(NivelkaDavka, CilBezRadkuLHCJeOdmitnut)
{
    QTemporaryDir sada;
    // The last argument leaves out the LHC row that the fixture's target has.
    kam = PrazdnaSada(sada.path(), QStringLiteral("kam"), false);
    const TBeh b = Prikaz({QStringLiteral("vse")});
    EXPECT_EQ(b.Kod, 1);
    // The whole text is compared: the command stops at this message and asks or reports nothing
    // else.
    EXPECT_EQ(b.Chyby, QStringLiteral("ZPRAVA V cílové databázi chybí řádek LHC.\n"));
}

TEST_F(NivelkaDavka, SmazRadekSmazePrvekIPrazdneRodice)
{
    Prikaz({QStringLiteral("vse")});
    {
        // Stand 1a5 holds only an other-land row.
        auto ovr = Modul(kam);
        platform::db::TTable& dil = ovr->Tabulka(QStringLiteral("DILEC.DB"));
        // Subcompartment a exists under both compartments; the test relies on the first hit being
        // 1a, which the question about "porost 1a5" further down confirms.
        ASSERT_TRUE(dil.Locate(QStringLiteral("DIL"), {QStringLiteral("a")}));
        const qint32 por = Pridej(*ovr, "POROST.DB", qint32(dil.FieldByName(QStringLiteral("ID")).AsInteger()), {{"POR", "5"}});
        Pridej(*ovr, "JINE_POZ.DB", por, {{"JP", 7}});
    }
    // Taken after stand 1a5 was added, so it is the state that a refused deletion must keep.
    const QStringList pred = Obsah(kam);
    TBeh b = Spust({QStringLiteral("smaz"), QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1"), odkud, kam},
                   {QStringLiteral("Ne")});
    // "Ne" to the deletion is a normal end with code 0, unlike "Ne" to the missing-column
    // question, which gives 1.
    EXPECT_EQ(b.Kod, 0);
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("DOTAZ  | Mám opravdu smazat skupinu 2 a 1  1 | Ne")));
    EXPECT_EQ(Obsah(kam), pred);
    // The only group of the only stand of the only subcompartment: the whole compartment goes.
    b = Spust({QStringLiteral("smaz"), QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("1"), QStringLiteral(" 1"), odkud, kam},
              {QStringLiteral("Ano")});
    EXPECT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    QStringList obsah = Obsah(kam);
    EXPECT_EQ(obsah.filter(QStringLiteral("ODDELENI.DB")), QStringList{QStringLiteral("ODDELENI.DB ODD=1")});
    // Stand 5 has no group, so this deletion has to take the other-land row under it as well.
    b = Spust({QStringLiteral("smaz"), QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("5"), odkud, kam},
              {QStringLiteral("Ano")});
    EXPECT_TRUE(b.Chyby.contains(QStringLiteral("Mám opravdu smazat porost 1a5")));
    obsah = Obsah(kam);
    EXPECT_FALSE(obsah.join('\n').contains(QLatin1String("JP=7")));
    EXPECT_FALSE(obsah.join('\n').contains(QLatin1String("bez rodiče"))) << obsah.join('\n').toStdString();
    // Stand 1 shares subcompartment 1a with the deleted stand 5; a parent that still holds
    // something stays.
    EXPECT_TRUE(obsah.contains(QStringLiteral("    POROST.DB POR=1 MAJ_KOD=3")));
}

TEST_F(NivelkaDavka, PouzitiAChybneVolani)
{
    EXPECT_EQ(Spust({QStringLiteral("--help")}).Kod, 0);
    // Code 2 marks a wrong call: an unknown command, an answer of no known form, and "radek"
    // without a compartment.
    EXPECT_EQ(Spust({QStringLiteral("kopiruj"), odkud, kam}).Kod, 2);
    EXPECT_EQ(Spust({QStringLiteral("vse"), odkud, kam}, {QStringLiteral("X")}).Kod, 2);
    EXPECT_EQ(Spust({QStringLiteral("radek"), odkud, kam}).Kod, 2);
}

} // namespace


namespace {
// The list query of the target run again sees what a command copied.
TEST_F(NivelkaDavka, SeznamCileVidiZkopirovaneRadky)
{
    nivelka::TVolbyModulu v;
    v.Odkud = odkud;
    v.Kam = kam;
    // Both directories are given above; this keeps the settings lookup away from the program's own
    // directory too.
    v.AdresarNastaveni = tmp.path();
    nivelka::TModuly m;
    QString chyba;
    ASSERT_TRUE(nivelka::OtevriModuly(v, m, chyba));
    platform::db::TQuery q;
    q.SetDatabaseName(kam);
    q.SQL() = nivelka::DotazUrovne(nivelka::TUrovenSeznamu::Dilce);
    // Opened before the copy on purpose, so that the same query object has an old, empty result to
    // replace.
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0);
    QString e;
    QTextStream err(&e);
    // No answers are supplied, since copying into an empty target asks for none.
    nivelka::TRozhodovaniDavky r({}, err);
    nivelka::SpustPrikaz(*m.Kam, r, [&](nivelka::TRozhodovani& rr) { nivelka::TKopirovani(*m.Odkud, *m.Kam, rr).NahrajVsechnaData(); });
    // The open result holds the rows of its own run; only closing and opening executes the select
    // again.
    q.Close();
    q.Open();
    // The source has three subcompartments: 1a, 1b and 2a.
    EXPECT_EQ(q.RecordCount(), 3);
    // Subcompartment 1b is in the target by now, so copying it again conflicts, and "D:c" takes it
    // in as 1c.
    nivelka::TRozhodovaniDavky r2({QStringLiteral("D:c")}, err);
    nivelka::TRadekSeznamu radek;
    radek.Odd = QStringLiteral("1");
    radek.Dil = QStringLiteral("b");
    nivelka::SpustPrikaz(*m.Kam, r2, [&](nivelka::TRozhodovani& rr) { nivelka::TKopirovani(*m.Odkud, *m.Kam, rr).NahrajRadek(radek, true); });
    q.Close();
    q.Open();
    // Three rows and the new 1c make four; on a failure the messages collected in `e` are printed,
    // as the command's result is not checked.
    EXPECT_EQ(q.RecordCount(), 4) << e.toStdString();
}
} // namespace
