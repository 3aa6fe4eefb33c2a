// The selections of the headless command: the criteria cut the stands, a
// compartment left without stands is not stored, and a criterion that
// cannot be used is refused before anything is written.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ostrapatest;

// The rows of a table of the set; -1 when the set has no such table.
int Radku(const QString& sada, const QString& tabulka)
{
    // A missing table gives -1 and an empty one 0, so a caller can tell a target never written
    // from one stored without stands.
    if (!QFileInfo::exists(QDir(sada).filePath(tabulka)))
        return -1;
    platform::db::TTable t;
    t.SetTableName(QDir(sada).filePath(tabulka));
    t.SetReadOnly(true);
    t.Open();
    int n = 0;
    for (t.First(); !t.Eof(); t.Next())
        ++n;
    return n;
}

// Runs each case from the one source into a target of its own. The row counts are compared with
// the source's count taken once before the loop, so the cases rely on a run leaving the source as
// it was.
TEST(Vybery, CriteriaCutTheStandsAndEmptyCompartmentsAreNotStored)
{
    QTemporaryDir t;
    const QString program = t.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), QDir(program).filePath(QStringLiteral("PRAZDDATA")));
    const QString zdroj = t.filePath(QStringLiteral("data/ZDROJ"));
    Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
    Kopiruj(kVzorky + QStringLiteral("/PHS"), t.filePath(QStringLiteral("data/PHS")));
    const int porostu = Radku(zdroj, QStringLiteral("POROST.DB"));
    // The case marked -2 needs a count strictly between none and all; with a single row in the
    // source no such number exists.
    ASSERT_GT(porostu, 1);
    struct Pripad {
        const char* Nazev;
        QStringList Argumenty;
        int Kod;
        // -1: no table in the target, as after a refusal; -3: from none up to all the rows of the
        // source; 0 or more: exactly that count.
        int Porostu; // -2: fewer than the source, more than none
        // Looked for in the output and the errors joined, so a case does not say which of the two
        // carries it.
        QString Text;
    };
    const Pripad pripady[] = {
        {"every criterion *", {QStringLiteral("vyber")}, 0, porostu, QStringLiteral("Uloženo oddělení ")},
        {"an organisational level", {QStringLiteral("vyber"), QStringLiteral("--kriterium"), QStringLiteral("Ed_ORG_UR2=2")}, 0, -2, {}},
        {"nothing qualifies", {QStringLiteral("vyber"), QStringLiteral("--kriterium"), QStringLiteral("Ed_OLH=NIKDO")}, 0, 0, {}},
        {"KAT_PAR_KOD not a number", {QStringLiteral("vyber"), QStringLiteral("--kriterium"), QStringLiteral("Ed_KAT_PAR_KOD=x")}, 1, -1,
         QStringLiteral("KAT_PAR_KOD \"x\" není celé číslo")},
        {"no such control", {QStringLiteral("vyber"), QStringLiteral("--kriterium"), QStringLiteral("Ed_Neni=1")}, 1, -1,
         QStringLiteral("Kritérium Ed_Neni neexistuje")},
        {"district without its table", {QStringLiteral("vyber"), QStringLiteral("--kriterium"), QStringLiteral("Ed_KU_REVIR=3")}, 1, -1,
         QStringLiteral("chybí tabulka katastrů a revírů")},
        {"class out of range", {QStringLiteral("vyber-mzd"), QStringLiteral("5")}, 2, -1, QStringLiteral("TŘÍDA")},
        {"by species, class 2", {QStringLiteral("vyber-dreviny"), QStringLiteral("2")}, 0, -3,
         QStringLiteral("výběr pro vládní nařízení ukončen")},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        // A new name for each case, V1 onwards, so that a table left by an earlier case cannot be
        // counted for a refused one.
        const QString cil = t.filePath(QStringLiteral("data/V%1").arg(++n));
        // The source and the target go between the command and its own arguments: the case
        // "vyber-mzd", "5" runs as --batch vyber-mzd ZDROJ V7 5.
        QStringList argumenty{QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"), QStringLiteral("--batch"),
                              p.Argumenty.first(), zdroj, cil};
        argumenty << p.Argumenty.mid(1);
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        EXPECT_EQ(ostrapa::SpustDavku(argumenty, program, out, err), p.Kod) << p.Nazev << chyby.toStdString();
        out.flush();
        err.flush();
        EXPECT_TRUE((vystup + chyby).contains(p.Text)) << p.Nazev << (vystup + chyby).toStdString();
        const int vCili = Radku(cil, QStringLiteral("POROST.DB"));
        // Both ranges also fail on -1, so a run that ends with 0 but stores no table does not
        // pass.
        if (p.Porostu == -2)
            EXPECT_TRUE(vCili > 0 && vCili < porostu) << p.Nazev << " " << vCili;
        else if (p.Porostu == -3)
            EXPECT_TRUE(vCili >= 0 && vCili <= porostu) << p.Nazev << " " << vCili;
        else
            EXPECT_EQ(vCili, p.Porostu) << p.Nazev;
        // No stands must also mean no compartments: one stored empty would still be listed here.
        if (p.Porostu == 0)
            EXPECT_TRUE(forest::CislaOddeleniParadox(cil).isEmpty()) << p.Nazev;
    }
}

} // namespace
