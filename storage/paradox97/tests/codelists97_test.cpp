// The management-set code lists of a first-generation set rewritten from
// the code-list container: whole tables, owners once, a bad row keeps its
// table as it was.
#include "forest/codelists/ciselvardo.h"
#include "platform/db/table.h"
#include "storage/paradox97/codelists97.h"
#include "storage/paradox97/tests/fixture97.h"

#include <gtest/gtest.h>

namespace {

using platform::db::TTable;

// Returns the new member by way of the set's current element, so nothing may move the set between
// the two calls. A repeated name still has to add a member, as the owner 101 below is added twice.
forest::TObecnyLesniPrvek* Clen(forest::TLesniMnozina* mn, const QString& jmeno)
{
    mn->SetNovyPrvekVzdy(jmeno);
    return dynamic_cast<forest::TObecnyLesniPrvek*>(mn->AktualniPrvek());
}

int Radku(storage::TOvr& ovr, const char* tabulka)
{
    // A range left on the table by earlier work would limit the count to the rows inside it.
    TTable& t = ovr.Tabulka(QLatin1String(tabulka));
    t.CancelRange();
    return t.RecordCount();
}

TEST(CodeLists97, TablesAreRewrittenWholeAndABadRowKeepsItsTable)
{
    storagetest97::RegistrujTridy();
    QTemporaryDir tmp;
    auto ovr = storagetest97::Otevri(storagetest97::KopieSady(tmp, QStringLiteral("ZDROJ97")));
    // Counted before the save, as the baseline for the table that must stay untouched.
    const int orgur2 = Radku(*ovr, "ORGUR2.DB");
    framework::TOwned<forest::TCiselVardo> k(new forest::TCiselVardo());
    for (int hs : {21, 43}) {
        auto* r = Clen(k->CisHs(), QString::number(hs));
        r->SetPropertyAsString(QStringLiteral("CISLO_HS"), QString::number(hs));
        r->SetPropertyAsString(QStringLiteral("NAZEV_HS"), QStringLiteral("soubor %1").arg(hs));
        r->SetPropertyAsString(QStringLiteral("MZD"), QStringLiteral("25"));
    }
    // Three members with two distinct codes: the repeated 101 must not become a third row.
    for (const char* kod : {"101", "102", "101"}) {
        auto* m = Clen(k->majetky(), QLatin1String(kod));
        m->SetPropertyAsString(QStringLiteral("MAJ_KOD_C"), QLatin1String(kod));
        m->SetPropertyAsString(QStringLiteral("MAJ_NAZ_C"), QStringLiteral("Majitel"));
    }
    // A ranger district whose code is no number.
    auto* r = Clen(k->OrgUr2MN(), QStringLiteral("x"));
    r->SetPropertyAsString(QStringLiteral("Kod"), QStringLiteral("abc"));
    QString chyba;
    // One table's failure makes the whole call answer false, yet the tables with good rows are
    // still rewritten, as the counts below show.
    EXPECT_FALSE(storage::UlozCiselnikyPHS_db(*k, *ovr, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("ORGUR2"))) << chyba.toStdString();
    EXPECT_EQ(Radku(*ovr, "TAB_HS.DB"), 2);
    EXPECT_EQ(Radku(*ovr, "MAJETKY.DB"), 2); // an owner once
    EXPECT_EQ(Radku(*ovr, "ORGUR2.DB"), orgur2);
    TTable& tabHs = ovr->Tabulka(QStringLiteral("TAB_HS.DB"));
    tabHs.First();
    // The member's property MZD, set to "25" above, is stored in the column POD_MEL_DR.
    EXPECT_EQ(tabHs.FieldByName(QStringLiteral("POD_MEL_DR")).AsInteger(), 25);
    EXPECT_EQ(tabHs.FieldByName(QStringLiteral("NAZEV_HS")).AsString(), QStringLiteral("soubor 21"));
}

} // namespace
