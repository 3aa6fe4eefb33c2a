// One compartment's parts in the second-generation tables: loading a
// subcompartment, stand or stand group when it is reached, and the two
// repairs of the tables (the old-designation column, the compartment links).
#include "storage/paradox98/jednotlive.h"

#include "forest/model/editor.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/field.h"
#include "platform/db/restructure.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tests/fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace forest;

namespace {

// Works on a private copy of the sample set in a temporary directory, so a test may drop columns,
// break links or save without changing the samples or disturbing another test.
class Jednotlive : public ::testing::Test {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        dir_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), dir_);
        nastaveni_.AdresarCiselniku = storagetest::Ciselnik();
    }
    // A failed opening is recorded but does not stop here, so callers check the returned pointer
    // before using it. The messages of this sequential read are dropped.
    TOddeleni* PrvniOddeleni(TLesniCelek& celek)
    {
        QString chyba;
        EXPECT_TRUE(celek.Otevri(dir_, chyba)) << chyba.toStdString();
        QStringList zpravy;
        return celek.NactiDalsiOddeleni(zpravy);
    }
    // Gives the trimmed full designations in the order of the set, so comparing two lists checks
    // order as well as content. A null set gives an empty list.
    static QStringList Jmena(TLesniMnozina* mn)
    {
        QStringList jmena;
        for (int i = 0; mn && i < mn->Count(); ++i)
            jmena << mn->Element(i)->GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed();
        return jmena;
    }
    // Frees the members of the set but the ones kept, as if not loaded yet.
    static void Uvolni(TLesniMnozina* mn, const TObecnyLesniPrvek* ponechat = nullptr)
    {
        // Runs from the end, because freeing a member moves those behind it; the indexes still to
        // be visited stay valid.
        for (int i = mn->Count() - 1; i >= 0; --i)
            if (mn->Element(i) != ponechat)
                mn->FreeElement(mn->Element(i));
    }

    QTemporaryDir tmp_;
    QString dir_;
    TNastaveniCelku nastaveni_;
};

} // namespace

TEST_F(Jednotlive, APartNotLoadedYetComesFromTheTablesAndEditsStay)
{
    TLesniCelek celek(nastaveni_);
    TOddeleni* odd = PrvniOddeleni(celek);
    ASSERT_TRUE(odd);
    // These are the tables the unit itself reads from, so loading a single part shares their
    // cursors with the sequential reading.
    storage::TOvr98& ovr = *celek.GetOvr98();
    TDilec* dilA = odd->DilecJmenem(QStringLiteral("a"));
    ASSERT_TRUE(dilA);
    const QStringList porosty = Jmena(dilA->GetPorostMN());
    ASSERT_EQ(porosty.size(), 3);
    auto* prvni = dynamic_cast<TPorost*>(dilA->GetPorostMN()->Element(0));
    prvni->KAT_SPEC = 77; // an edit of the stand the subcompartment holds
    // Leaves one stand of three. The load has to put the other two back behind it, not add all
    // three again.
    Uvolni(dilA->GetPorostMN(), prvni);
    // Remembered because the next compartment is read from this position; a single load that left
    // the cursor elsewhere would make the sequential reading skip or repeat compartments.
    const int pozice = ovr.Tabulka(QStringLiteral("ODDELENI.DB")).RecNo();

    QStringList zpravy;
    ASSERT_TRUE(storage::NactiDilecZeZdroje(*dilA, ovr, true, zpravy)) << zpravy.join('\n').toStdString();
    EXPECT_EQ(Jmena(dilA->GetPorostMN()), porosty);
    // The same object must still be there, not a fresh one with equal values, since other code may
    // hold pointers to it.
    EXPECT_EQ(dilA->GetPorostMN()->Element(0), prvni);
    EXPECT_EQ(prvni->KAT_SPEC, 77);
    // Fetched only after the load: the earlier third stand was freed, and a pointer to it would
    // dangle.
    auto* treti = dynamic_cast<TPorost*>(dilA->GetPorostMN()->Element(2));
    EXPECT_EQ(Jmena(treti->GetPorostniSkupinaMN()).size(), 2); // 1a3 and 1a3b, with everything below
    EXPECT_EQ(treti->OwnerOddeleni(), odd);
    EXPECT_EQ(ovr.Tabulka(QStringLiteral("ODDELENI.DB")).RecNo(), pozice); // the sequential reading goes on
    // The load fills the compartment already held and must not add a second one to the unit.
    EXPECT_EQ(celek.LHC()->GetOddeleniMN()->Count(), 1);

    // a stand group: its storeys
    auto* druhy = dynamic_cast<TPorost*>(dilA->GetPorostMN()->Element(1));
    // This group also comes from the load above, as its stand was among those freed. Its storeys
    // are now freed and loaded again through the group alone.
    auto* skupina = dynamic_cast<TPorostniSkupina*>(druhy->GetPorostniSkupinaMN()->Element(0));
    ASSERT_TRUE(skupina);
    const QStringList etaze = Jmena(skupina->GetEtazMN());
    ASSERT_EQ(etaze.size(), 2);
    Uvolni(skupina->GetEtazMN());
    ASSERT_TRUE(storage::NactiSkupinuZeZdroje(*skupina, ovr, true, zpravy));
    EXPECT_EQ(Jmena(skupina->GetEtazMN()), etaze);
    // Loading a group goes one level further than its storeys, so the species must be back too.
    EXPECT_GT(dynamic_cast<TEtaz*>(skupina->GetEtazMN()->Element(0))->GetDrevinaMN()->Count(), 0);

    // a stand: its groups and land rows
    TDilec* dilB = odd->DilecJmenem(QStringLiteral("b"));
    // Subcompartment b has not been touched yet, so its names below come from the sequential
    // reading.
    auto* porost = dynamic_cast<TPorost*>(dilB->GetPorostMN()->Element(1));
    const QStringList skupiny = Jmena(porost->GetPorostniSkupinaMN());
    const QStringList bezlesi = Jmena(porost->GetBezlesiMN());
    // Without land rows to begin with, comparing two empty lists would prove nothing.
    ASSERT_FALSE(bezlesi.isEmpty());
    Uvolni(porost->GetPorostniSkupinaMN());
    Uvolni(porost->GetBezlesiMN());
    // One call has to refill both sets emptied above, the groups and the land rows.
    ASSERT_TRUE(storage::NactiPorostZeZdroje(*porost, ovr, true, zpravy));
    EXPECT_EQ(Jmena(porost->GetPorostniSkupinaMN()), skupiny);
    EXPECT_EQ(Jmena(porost->GetBezlesiMN()), bezlesi);
    // The same list went through all three loads, so it being empty covers each of them.
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join('\n').toStdString();
}

TEST_F(Jednotlive, APartTheTablesLackIsReported)
{
    TLesniCelek celek(nastaveni_);
    TOddeleni* odd = PrvniOddeleni(celek);
    ASSERT_TRUE(odd);
    storage::TOvr98& ovr = *celek.GetOvr98();
    // The new subcompartment exists in memory only. The tables have no row for it, so the load
    // must fail with a single message and not return an empty part as loaded.
    odd->DilecMN()->SetNovyPrvek(QStringLiteral("x"));
    auto* novy = dynamic_cast<TDilec*>(odd->DilecMN()->AktualniPrvek());
    novy->SetDIL(QStringLiteral("x"));
    QStringList zpravy;
    EXPECT_FALSE(storage::NactiDilecZeZdroje(*novy, ovr, true, zpravy));
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].startsWith("Dílec ") && zpravy[0].endsWith(" nelze nalézt.")) << zpravy[0].toStdString();

    // a stand is located under its subcompartment's row, found first
    TDilec* dilB = odd->DilecJmenem(QStringLiteral("b"));
    auto* porost = dynamic_cast<TPorost*>(dilB->GetPorostMN()->Element(0));
    // Drops the message about the subcompartment; otherwise the check of the first message at the
    // end would read that one.
    zpravy.clear();
    // Puts the cursor on a known row, so the position checked below is the work of the search and
    // not a leftover of the reading.
    ovr.Tabulka(QStringLiteral("DILEC.DB")).First();
    ASSERT_TRUE(storage::NajdiZaznamPorostu(ovr, *porost, zpravy));
    // Both cursors must stand on the right rows: the parent on subcompartment b, the stand table
    // on the stand looked for.
    EXPECT_EQ(ovr.Tabulka(QStringLiteral("DILEC.DB")).FieldByName("ID").AsInteger(), dilB->RId());
    EXPECT_EQ(ovr.Tabulka(QStringLiteral("POROST.DB")).FieldByName("ID").AsInteger(), porost->RId());
    porost->GetPorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("1b1z"));
    auto* skupina = dynamic_cast<TPorostniSkupina*>(porost->GetPorostniSkupinaMN()->AktualniPrvek());
    skupina->SetPSK(QStringLiteral("1b1z"));
    EXPECT_FALSE(storage::NajdiZaznamSkupiny(ovr, *skupina, zpravy));
    // value(0) gives an empty string for an empty list, so a missing message fails the check
    // instead of reading out of range.
    EXPECT_TRUE(zpravy.value(0).startsWith("Porostní skupinu ") && zpravy.value(0).endsWith(" nelze nalézt."))
        << zpravy.value(0).toStdString();
}

TEST_F(Jednotlive, TheOldDesignationColumnIsAddedOnceAndKeepsTheRows)
{
    // a set from before the column
    platform::db::AlterTable(dir_ + QStringLiteral("/PS.DB"),
                             {platform::db::TAlterOperation::Drop(QStringLiteral("StareOzn")),
                              platform::db::TAlterOperation::Drop(QStringLiteral("StareOzn_br"))});
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(dir_, chyba)) << chyba.toStdString();
    platform::db::TTable& ps = ovr.Tabulka(QStringLiteral("PS.DB"));
    // The row count and the first row's PSK stand for the content that adding the columns must
    // keep.
    const int radku = ps.RecordCount();
    ps.First();
    const QString psk = ps.FieldByName(QStringLiteral("PSK")).AsString();
    // Makes sure the columns are really gone, or the first round would already be the one that
    // changes nothing.
    ASSERT_FALSE(ps.FindField(QStringLiteral("StareOzn")));
    for (int kolo = 0; kolo < 2; ++kolo) { // the second round finds the column and changes nothing
        SCOPED_TRACE(kolo);
        ASSERT_TRUE(storage::DoplnSloupecStareOzn(ovr, chyba)) << chyba.toStdString();
        // Asked for again after the call, and checked to be open: the repair has to leave the
        // table ready for reading, not closed after its change.
        platform::db::TTable& znovu = ovr.Tabulka(QStringLiteral("PS.DB"));
        ASSERT_TRUE(znovu.Active());
        ASSERT_TRUE(znovu.FindField(QStringLiteral("StareOzn")));
        EXPECT_TRUE(znovu.FindField(QStringLiteral("StareOzn_br")));
        EXPECT_EQ(znovu.RecordCount(), radku);
        znovu.First();
        EXPECT_EQ(znovu.FieldByName(QStringLiteral("PSK")).AsString(), psk);
    }
}

// Both ends of the link are damaged, the header's ID and one compartment's reference to it. The
// repair has to give the header an ID and set every compartment to that same value.
TEST_F(Jednotlive, CompartmentsAreLinkedToTheLhcRow)
{
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(dir_, chyba)) << chyba.toStdString();
    platform::db::TTable& lhc = ovr.Tabulka(QStringLiteral("LHC.DB"));
    lhc.First();
    lhc.Edit();
    lhc.FieldByName(QStringLiteral("ID")).Clear(); // a header without its ID
    lhc.Post();
    platform::db::TTable& odd = ovr.Tabulka(QStringLiteral("ODDELENI.DB"));
    odd.First();
    odd.Edit();
    // 99 differs from the 0 expected below, so this row shows that a wrong link is rewritten.
    odd.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(99);
    odd.Post();
    ASSERT_TRUE(storage::OpravVazbyOddeleni(ovr));
    lhc.First();
    // Null is checked apart from the value, so an ID still empty cannot pass as 0, whatever
    // AsInteger gives for it.
    EXPECT_FALSE(lhc.FieldByName(QStringLiteral("ID")).IsNull());
    EXPECT_EQ(lhc.FieldByName(QStringLiteral("ID")).AsInteger(), 0);
    int pocet = 0;
    for (odd.First(); !odd.Eof(); odd.Next(), ++pocet)
        EXPECT_EQ(odd.FieldByName(QStringLiteral("VAZBA")).AsInteger(), 0);
    // Guards the loop above: with no rows it would pass without checking a link, and a lost
    // compartment would go unnoticed.
    EXPECT_EQ(pocet, 4);
}

namespace {

// Returns the first element whose trimmed designation matches exactly, inner blanks included, or
// null. The walk goes on after a match, so the test of nalezeny keeps a later one from replacing
// it.
TObecnyLesniPrvek* Najdi(TOddeleni& odd, const QString& oznaceni)
{
    TObecnyLesniPrvek* nalezeny = nullptr;
    storage::ProjdiOddeleni(odd, [&](TObecnyLesniPrvek& e) {
        if (!nalezeny && e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed() == oznaceni)
            nalezeny = &e;
    });
    return nalezeny;
}

// Counts the rows holding the value in the column. It cancels any range first, since one left by a
// load or save would hide rows, and it leaves the cursor at the end of the table.
int Radku(storage::TOvr98& ovr, const QString& tabulka, const QString& sloupec, qint64 hodnota)
{
    platform::db::TTable& t = ovr.Tabulka(tabulka);
    t.CancelRange();
    int n = 0;
    for (t.First(); !t.Eof(); t.Next())
        n += t.FieldByName(sloupec).AsInteger() == hodnota ? 1 : 0;
    return n;
}

} // namespace

TEST_F(Jednotlive, RemovedStandsStoreysAndSpeciesLeaveTheTablesWithEverythingBelow)
{
    // Only the numbers outlive the inner block. The objects are gone by the time the stored tables
    // are examined.
    qint32 porostId = 0, etazId = 0, drevinaId = 0, etazSmrkuId = 0;
    {
        TLesniCelek celek(nastaveni_);
        TOddeleni* odd = PrvniOddeleni(celek);
        ASSERT_TRUE(odd);
        storage::TOvr98& ovr = *celek.GetOvr98();
        auto* porost = dynamic_cast<TPorost*>(Najdi(*odd, QStringLiteral("Porost: ODD 1b2")));
        auto* skupina = dynamic_cast<TPorostniSkupina*>(Najdi(*odd, QStringLiteral("Porost: ODD 1a2 Skup: 1a2")));
        auto* etaz = dynamic_cast<TEtaz*>(Najdi(*odd, QStringLiteral("Porost: ODD 1a2 Skup: 1a2 Etáž:  2")));
        auto* etazSmrku = dynamic_cast<TEtaz*>(Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1")));
        // The cases differ in level: a whole stand, a storey of a group that stays, and a species
        // of a storey that stays.
        ASSERT_TRUE(porost && skupina && etaz && etazSmrku);
        auto* borovice = dynamic_cast<TDrevina*>(etazSmrku->GetDrevinaMN()->Element(1));
        ASSERT_TRUE(borovice);
        ASSERT_EQ(borovice->GetPropertyAsString("DR_ZKR").trimmed(), "BO");
        // Read before the removals, because afterwards the removed objects can no longer be asked.
        porostId = porost->RId();
        etazId = etaz->RId();
        drevinaId = borovice->RId();
        etazSmrkuId = etazSmrku->RId();
        // These rows must exist beforehand, otherwise the zero counts after the save would show
        // nothing.
        ASSERT_GT(Radku(ovr, "BEZLESI.DB", "VAZBA", porostId), 0);
        ASSERT_EQ(Radku(ovr, "NAVRH.DB", "Vazba", etazSmrkuId), 2);

        SmazPorost(*porost->OwnerDilec(), *porost);
        SmazEtaz(*skupina, *etaz);
        SmazDrevinu(*etazSmrku, *borovice);
        // a group added and removed again before any save was never stored
        auto* prvni = dynamic_cast<TPorost*>(Najdi(*odd, QStringLiteral("Porost: ODD 1a1")));
        prvni->GetPorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("1a1z"));
        auto* nova = dynamic_cast<TPorostniSkupina*>(prvni->GetPorostniSkupinaMN()->AktualniPrvek());
        // With an original designation the group looks stored, although the tables have no row for
        // it. The save must get past its removal without failing.
        nova->SetPuvodni_oznaceni(QStringLiteral("1a1z")); // as after a first save that failed
        SmazPorostniSkupinu(*prvni, *nova);

        QString chyba;
        ASSERT_TRUE(storage::UlozOddeleniSeSmazanymi(*odd, ovr, true, chyba)) << chyba.toStdString();
        // A successful save also clears the removal marks at every level, so the next save does
        // not repeat the deletions.
        EXPECT_FALSE(odd->GetMaSmazanyRekurz());
    }
    // Opened anew once the unit is gone, so the counts come from what was stored and not from its
    // open tables.
    storage::TOvr98 ovr;
    QString chyba;
    ASSERT_TRUE(ovr.Vytvor(dir_, chyba)) << chyba.toStdString();
    EXPECT_EQ(Radku(ovr, "POROST.DB", "ID", porostId), 0);
    EXPECT_EQ(Radku(ovr, "BEZLESI.DB", "VAZBA", porostId), 0);
    EXPECT_EQ(Radku(ovr, "PS.DB", "VAZBA", porostId), 0);
    EXPECT_EQ(Radku(ovr, "ETAZ.DB", "ID", etazId), 0);
    EXPECT_EQ(Radku(ovr, "DREVINA.DB", "VAZBA", etazId), 0);
    EXPECT_EQ(Radku(ovr, "NAVRH.DB", "Vazba", etazId), 0);
    EXPECT_EQ(Radku(ovr, "DREVINA.DB", "ID", drevinaId), 0);
    EXPECT_EQ(Radku(ovr, "DREVINA.DB", "VAZBA", etazSmrkuId), 1); // the spruce stays
    // the storey's proposals: the spruce's row with the storey's area, none of the pine
    platform::db::TTable& navrh = ovr.Tabulka("NAVRH.DB");
    // Radku has already cancelled any range on this table, so the loop sees every row.
    QStringList navrhy;
    for (navrh.First(); !navrh.Eof(); navrh.Next())
        if (navrh.FieldByName("Vazba").AsInteger() == etazSmrkuId)
            navrhy << navrh.FieldByName("N_Zkratka_dreviny").AsString().trimmed() + " " +
                          navrh.FieldByName("N_Plocha").AsString();
    // Comparing the whole list also fixes the number of rows: two before the save, one after it.
    EXPECT_EQ(navrhy, QStringList({"SM 4.9"}));
}
