// The handlers of a data module's tables and its row operations, on a copy
// of the template set with one storey built through the row operations.
#include "forest/base/obecnylesniprvek.h"
#include "platform/db/table.h"
#include "platform/db/types.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/rows.h"
#include "storage/paradox98/tests/fixture.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using platform::db::TTable;

// Each test starts with a fresh temporary directory and a chain of rows: one LHC row, compartment
// 1, subcompartment a, then POROST, stand group and storey, each numbered 1. The helpers work on
// whichever row is current in each table, so the order in which they are called decides what a new
// row hangs on.
class Events : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The set is copied into tmp_ first, so edits never touch the template directory.
        data_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), data_);
        QString chyba;
        // A fatal failure here leaves SetUp and keeps the test body from running, so no test works
        // on tables that did not open.
        ASSERT_TRUE(ovr_.Vytvor(data_, chyba)) << chyba.toStdString();
        TTable& lhc = ovr_.Tabulka(QStringLiteral("LHC.DB"));
        lhc.Append();
        lhc.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
        lhc.Post();
        // From here the rows go in from parent to child. A storey needs its stand group to be
        // there already, and so on up the chain.
        Oddeleni(1);
        Radek("DILEC.DB", "DIL", QStringLiteral("a"));
        Radek("POROST.DB", "POR", QStringLiteral("1"));
        Radek("PS.DB", "PSK", QStringLiteral("1"));
        Etaz(40);
    }

    // PridejOddeleni_DB98 leaves the new row open for editing, and Nastav then writes the number
    // and posts it. The row is therefore posted only once its designation is set.
    void Oddeleni(int cislo)
    {
        storage::PridejOddeleni_DB98(ovr_);
        Nastav("ODDELENI.DB", "ODD", QString::number(cislo));
    }
    void Radek(const char* soubor, const char* pole, const QString& hodnota)
    {
        storage::PridejRadek_DB98(ovr_, QLatin1String(soubor));
        Nastav(soubor, pole, hodnota);
    }
    // Writes to the current row without opening it, so the caller must have just added it. The
    // Post at the end means one call sets one field and closes the row.
    void Nastav(const char* soubor, const char* pole, const QString& hodnota)
    {
        TTable& t = ovr_.Tabulka(QLatin1String(soubor));
        t.FieldByName(QLatin1String(pole)).SetAsString(hodnota);
        t.Post();
    }
    // Every storey gets the designation 1, even when a test adds several. They can be told apart
    // only by ID, and the new one stays current for the calls that follow.
    void Etaz(int vek)
    {
        storage::PridejEtaz_DB98(ovr_);
        TTable& t = ovr_.Tabulka(QStringLiteral("ETAZ.DB"));
        t.FieldByName(QStringLiteral("ETAZ")).SetAsString(QStringLiteral("1"));
        t.FieldByName(QStringLiteral("VEK")).SetAsInteger(vek);
        t.Post();
    }
    void Drevina(const char* kod)
    {
        TTable& t = ovr_.Tabulka(QStringLiteral("DREVINA.DB"));
        t.Append();
        // The species is tied to the storey that is current in ETAZ.DB at this moment, so a test
        // must position that table before calling Drevina.
        t.FieldByName(QStringLiteral("VAZBA")).SetAsString(ovr_.Tabulka(QStringLiteral("ETAZ.DB")).FieldByName(QStringLiteral("ID")).AsString());
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(ovr_.NoveID(QStringLiteral("DREVINA")));
        t.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(QLatin1String(kod));
        t.Post();
    }
    // Reads the current row of the table, so the result depends on where the last operation left
    // the cursor.
    QString Pole(const char* soubor, const char* pole)
    {
        return ovr_.Tabulka(QLatin1String(soubor)).FieldByName(QLatin1String(pole)).AsString();
    }

    // Members are destroyed in reverse order: ovr_ goes first, then ui_, and tmp_ last, whose
    // destructor removes the directory the tables were opened from. Keep tmp_ declared before
    // ovr_.
    QTemporaryDir tmp_;
    QString data_;
    // Collects the questions and warnings raised during a test and supplies the queued answers. It
    // is not passed to ovr_ here, but it is declared earlier and so outlives it.
    platform::ScriptedInteraction ui_;
    storage::TOvr98 ovr_;
};

TEST_F(Events, TendingProposalUrgencyFollowsTheStoreyAge)
{
    // The two ages sit on either side of the limit: 40 still gives urgency 1, 41 already gives 2.
    struct {
        int vek;
        const char* nalehavost;
    } const pripady[] = {{40, "1"}, {41, "2"}};
    for (const auto& p : pripady) {
        Etaz(p.vek);
        Drevina("SM");
        TTable& navrh = ovr_.Tabulka(QStringLiteral("TB_NAVRH"));
        navrh.Insert();
        // Insert leaves the view in dsEdit, not in an insert state, with the fields already
        // filled. The checks below read them before anything is posted.
        EXPECT_EQ(navrh.State(), platform::db::TDataSetState::dsEdit);
        EXPECT_EQ(Pole("TB_NAVRH", "N_Nalehavost").trimmed(), QLatin1String(p.nalehavost)) << p.vek;
        EXPECT_EQ(Pole("TB_NAVRH", "N_Druh_vykonu"), QStringLiteral("11"));
        EXPECT_EQ(Pole("TB_NAVRH", "N_Zkratka_dreviny").trimmed(), QStringLiteral("SM"));
        EXPECT_EQ(Pole("TB_NAVRH", "Vazba"), Pole("ETAZ.DB", "ID"));
        EXPECT_GT(navrh.FieldByName(QStringLiteral("ID")).AsInteger(), 0);
        navrh.Post();
        // Both passes expect 1 although the second adds another proposal, because each pass builds
        // its own storey and the view shows only the proposals of the current one.
        EXPECT_EQ(navrh.RecordCount(), 1);
    }
}

// Adding a species creates a proposal only when the storey already has one. SM alone leaves the
// view empty; after one proposal is inserted by hand, adding BK brings the count to 2 and leaves
// the view on the BK row.
TEST_F(Events, EachSpeciesOfAStoreyWithProposalsGetsItsOwn)
{
    Drevina("SM");
    EXPECT_EQ(ovr_.Tabulka(QStringLiteral("TB_NAVRH")).RecordCount(), 0); // no proposal: none added
    TTable& navrh = ovr_.Tabulka(QStringLiteral("TB_NAVRH"));
    navrh.Insert();
    navrh.Post();
    Drevina("BK");
    ASSERT_EQ(navrh.RecordCount(), 2);
    EXPECT_EQ(Pole("TB_NAVRH", "N_Zkratka_dreviny").trimmed(), QStringLiteral("BK"));
    // The regeneration view fills itself the same way.
    TTable& tezba = ovr_.Tabulka(QStringLiteral("TB_TEZOB"));
    tezba.Insert();
    EXPECT_EQ(Pole("TB_TEZOB", "N_Druh_vykonu"), QStringLiteral("10"));
    EXPECT_EQ(Pole("TB_TEZOB", "ZpZadTV"), QStringLiteral("1"));
    // The storey is 40 years old, which gives urgency 1 in the tending view, yet this view fills
    // in 2.
    EXPECT_EQ(Pole("TB_TEZOB", "N_Nalehavost").trimmed(), QStringLiteral("2"));
}

TEST_F(Events, AfforestationRowsOfOtherKindsOrUnknownSpeciesAreRefused)
{
    // Kind 6 is refused silently, kind 3 passes with an empty species, kind 3 with an unknown code
    // is refused with a warning, and kind 1 with a known species passes.
    struct {
        int druh;
        const char* kod;
        bool ulozen;
        bool zprava;
    } const pripady[] = {{6, "", false, false}, {3, "", true, false}, {3, "QQQ", false, true}, {1, "SM", true, false}};
    TTable& zal = ovr_.Tabulka(QStringLiteral("TB_ZAL"));
    int ulozeno = 0;
    for (const auto& p : pripady) {
        // Drops the messages of the previous case, so the warning count below belongs to this row
        // alone.
        ui_.Clear();
        zal.Append();
        zal.FieldByName(QStringLiteral("Vazba")).SetAsString(Pole("ETAZ.DB", "ID"));
        zal.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(p.druh);
        // Keeps the IDs distinct across the cases: 160, 130, 131 and 111. The two rows of kind 3
        // differ only because the first was stored and raised ulozeno to 1.
        zal.FieldByName(QStringLiteral("ID")).SetAsInteger(100 + p.druh * 10 + ulozeno);
        zal.FieldByName(QStringLiteral("N_Zkratka_dreviny")).SetAsString(QLatin1String(p.kod));
        zal.FieldByName(QStringLiteral("N_Plocha")).SetAsFloat(0.126);
        bool prijat = true;
        try {
            zal.Post();
        } catch (const platform::db::EAbort&) {
            prijat = false;
            // A refused Post leaves the row pending. It has to be dropped before the rows are
            // counted and the next case appends.
            zal.Cancel();
        }
        ulozeno += prijat;
        EXPECT_EQ(prijat, p.ulozen) << p.druh << p.kod;
        EXPECT_EQ(zal.RecordCount(), ulozeno);
        EXPECT_EQ(ui_.Texts(QStringLiteral("warn")).size(), p.zprava ? 1 : 0);
        if (p.zprava)
            EXPECT_EQ(ui_.Texts(QStringLiteral("warn")).front(), QStringLiteral("Chybně zales.dřevina 1a1 1 \"QQQ\""));
    }
    // Both stored rows were given 0.126, so whichever comes first must read 0.13, rounded to two
    // decimals.
    zal.First();
    EXPECT_DOUBLE_EQ(zal.FieldByName(QStringLiteral("N_Plocha")).AsFloat(), 0.13);
}

// A second damage row of one kind for a species is cancelled; the stored row stays.
TEST_F(Events, SecondDamageOfAKindIsCancelledNotTheStoredRow)
{
    Drevina("SM");
    TTable& poskoz = ovr_.Tabulka(QStringLiteral("POSKOZ.DB"));
    // Both passes use kind 3 but degrees 1 and 2, so the degree read at the end tells which row
    // survived.
    for (int pokus = 0; pokus < 2; ++pokus) {
        storage::PridejPoskozeni_DB98(ovr_);
        EXPECT_EQ(Pole("POSKOZ.DB", "Vazba"), Pole("DREVINA.DB", "ID"));
        poskoz.FieldByName(QStringLiteral("Druh_poskozeni")).SetAsInteger(3);
        poskoz.FieldByName(QStringLiteral("Stupen_poskozeni")).SetAsInteger(pokus + 1);
        if (pokus == 0)
            poskoz.Post();
        else
            EXPECT_THROW(poskoz.Post(), platform::db::EAbort);
    }
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")),
              QStringList({QStringLiteral("U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. Ruším poslední řádek.")}));
    // Without the range the count covers the whole table, so a second row stored outside the range
    // would show up too.
    poskoz.CancelRange();
    ASSERT_EQ(poskoz.RecordCount(), 1);
    poskoz.First();
    EXPECT_EQ(Pole("POSKOZ.DB", "Stupen_poskozeni"), QStringLiteral("1"));
}

TEST_F(Events, StandGroupWithoutDesignationAndRoundedAreas)
{
    // Only the area is set, so the designation has to come from the row operation or the table's
    // handlers: it reads vv, and 1.236 becomes 1.24.
    Radek("PS.DB", "PSK_P", QStringLiteral("1.236"));
    EXPECT_EQ(Pole("PS.DB", "PSK"), QStringLiteral("vv"));
    EXPECT_DOUBLE_EQ(ovr_.Tabulka(QStringLiteral("PS.DB")).FieldByName(QStringLiteral("PSK_P")).AsFloat(), 1.24);
}

// Moving the storey table moves the views with it, as a detail follows its master.
TEST_F(Events, ViewsFollowTheCurrentStorey)
{
    Drevina("SM");
    ovr_.Tabulka(QStringLiteral("TB_NAVRH")).Insert();
    ovr_.Tabulka(QStringLiteral("TB_NAVRH")).Post();
    // The ID is remembered because the second storey carries the same designation and could not be
    // told from this one by it.
    const qint64 prvni = ovr_.Tabulka(QStringLiteral("ETAZ.DB")).FieldByName(QStringLiteral("ID")).AsInteger();
    Etaz(60);
    EXPECT_EQ(ovr_.Tabulka(QStringLiteral("TB_NAVRH")).RecordCount(), 0);
    TTable& etaz = ovr_.Tabulka(QStringLiteral("ETAZ.DB"));
    ASSERT_TRUE(etaz.Locate(QStringLiteral("ID"), {prvni}));
    EXPECT_EQ(ovr_.Tabulka(QStringLiteral("TB_NAVRH")).RecordCount(), 1);
}

TEST_F(Events, ProposalAboveTheHighestIdIsInNoView)
{
    // The row goes straight into NAVRH.DB with an ID chosen by hand, not through a view and not
    // from NoveID. Once the ranges are set again, TB_NAVRH leaves it out while Tb_navrh1 still
    // counts it.
    TTable& navrh = ovr_.Tabulka(QStringLiteral("NAVRH.DB"));
    navrh.Append();
    navrh.FieldByName(QStringLiteral("Vazba")).SetAsString(Pole("ETAZ.DB", "ID"));
    navrh.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(11);
    navrh.FieldByName(QStringLiteral("ID")).SetAsInteger(900001);
    navrh.Post();
    storage::NastavRozsahyNavrhu(ovr_);
    EXPECT_EQ(ovr_.Tabulka(QStringLiteral("TB_NAVRH")).RecordCount(), 0);
    EXPECT_EQ(ovr_.Tabulka(QStringLiteral("Tb_navrh1")).RecordCount(), 1);
}

TEST_F(Events, RowLocationComparesDesignationsAsTheTableIsKeyed)
{
    // A stand group stored with a trailing blank, a subcompartment "a".
    Radek("PS.DB", "PSK", QStringLiteral("2 "));
    forest::TObecnyLesniPrvek prvek;
    prvek.SetVazba(qint32(ovr_.Tabulka(QStringLiteral("PS.DB")).FieldByName(QStringLiteral("VAZBA")).AsInteger()));
    prvek.SetRId(qint32(ovr_.Tabulka(QStringLiteral("PS.DB")).FieldByName(QStringLiteral("ID")).AsInteger()));
    prvek.SetPuvodni_oznaceni(QStringLiteral("2"));
    // Puts the cursor on the first row, so the check after the search relies on NajdiPS_DB98 to do
    // the positioning.
    ovr_.Tabulka(QStringLiteral("PS.DB")).First();
    EXPECT_TRUE(storage::NajdiPS_DB98(ovr_, prvek));
    EXPECT_EQ(Pole("PS.DB", "PSK"), QStringLiteral("2 "));

    TTable& dilec = ovr_.Tabulka(QStringLiteral("DILEC.DB"));
    dilec.First();
    storage::NactiIdVazbu_DB98(prvek, dilec);
    // Subcompartments are compared exactly: neither a trailing blank nor a capital letter matches
    // the stored a, whereas the stand group above was found despite its blank. The first pair
    // names its type so that the list can be deduced.
    for (const auto& [oznaceni, nalezen] : {std::pair{"a", true}, {"a ", false}, {"A", false}}) {
        prvek.SetPuvodni_oznaceni(QLatin1String(oznaceni));
        EXPECT_EQ(storage::NajdiDilec_DB98(ovr_, prvek), nalezen) << oznaceni;
    }
    // Blanks around the compartment number are ignored, so this finds compartment 1.
    EXPECT_TRUE(storage::ExistujeOddeleni_DB98(ovr_, QStringLiteral(" 1 ")));
    EXPECT_FALSE(storage::ExistujeOddeleni_DB98(ovr_, QStringLiteral("2")));
}

// Each answer has its own result: No gives Zruseno, Cancel gives Ukoncit and Yes gives Vymazano.
// An answer is queued before each call that is expected to ask.
TEST_F(Events, ClearingTheWholeSetAsksUnlessOnlyCompartmentZero)
{
    QString chyba;
    // Two compartments: asked with their count; "Ne" changes nothing.
    Oddeleni(2);
    ui_.QueueAnswer(platform::Answer::No);
    EXPECT_EQ(ovr_.VymazVseZeZdroje(true, chyba), storage::TOvr98::TVymazani::Zruseno);
    ASSERT_EQ(ui_.Texts(QStringLiteral("ask")).size(), 1);
    EXPECT_TRUE(ui_.Texts(QStringLiteral("ask")).front().contains(QStringLiteral("Data obsahují 2 různých oddělení.")));
    EXPECT_EQ(ovr_.Tabulka(QStringLiteral("ODDELENI.DB")).RecordCount(), 2);
    ui_.QueueAnswer(platform::Answer::Cancel);
    EXPECT_EQ(ovr_.VymazVseZeZdroje(true, chyba), storage::TOvr98::TVymazani::Ukoncit);

    ui_.QueueAnswer(platform::Answer::Yes);
    // Must be read before the erasure, which empties ODDELENI.DB. It is compared later with the ID
    // of the new compartment.
    const qint64 posledni = ovr_.Tabulka(QStringLiteral("ODDELENI.DB")).FieldByName(QStringLiteral("ID")).AsInteger();
    ASSERT_EQ(ovr_.VymazVseZeZdroje(true, chyba), storage::TOvr98::TVymazani::Vymazano) << chyba.toStdString();
    for (const char* soubor : {"ODDELENI.DB", "PS.DB", "ETAZ.DB", "LHC.DB"})
        EXPECT_TRUE(ovr_.Tabulka(QLatin1String(soubor)).IsEmpty()) << soubor;
    // ID.DB is the exception: it keeps rows while the data tables are emptied.
    EXPECT_FALSE(ovr_.Tabulka(QStringLiteral("ID.DB")).IsEmpty());

    // One compartment 0: emptied without a question; the next compartment
    // gets an ID above every one given out before.
    ui_.Clear();
    // The erasure emptied LHC.DB as well, so its row is put back as in SetUp before a compartment
    // is added.
    TTable& lhc = ovr_.Tabulka(QStringLiteral("LHC.DB"));
    lhc.Append();
    lhc.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
    lhc.Post();
    Oddeleni(0);
    EXPECT_GT(ovr_.Tabulka(QStringLiteral("ODDELENI.DB")).FieldByName(QStringLiteral("ID")).AsInteger(), posledni);
    EXPECT_EQ(ovr_.VymazVseZeZdroje(true, chyba), storage::TOvr98::TVymazani::Vymazano);
    // No answer was queued for this call, and the log was cleared after the first erasure, so an
    // empty list means nothing was asked.
    EXPECT_TRUE(ui_.Texts(QStringLiteral("ask")).isEmpty());
}

// The savers write without the species handlers and bind them again
// whichever way they end.
TEST_F(Events, SpeciesHandlersComeBackAfterAFailure)
{
    ASSERT_TRUE(ovr_.UdalostiDrevinPripojeny());
    try {
        // The guard unbinds the handlers for as long as it lives. The throw below destroys it
        // while leaving the block, before the catch is entered, so the handlers are bound again by
        // the last check.
        storage::TBezUdalostiDrevin bez(ovr_);
        EXPECT_FALSE(ovr_.UdalostiDrevinPripojeny());
        throw platform::db::EDatabaseError(QStringLiteral("chyba"));
    } catch (const platform::db::EDatabaseError&) {
    }
    EXPECT_TRUE(ovr_.UdalostiDrevinPripojeny());
}

} // namespace
