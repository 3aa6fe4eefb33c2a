/*
 * Checks the derived texts of evidence records, their code-list lookups, the bark-beetle balance
 * and the way a storey gets its records. The fixture registers the classes once for the suite, and
 * Add makes a record in a set from a few numbers. The balance test depends on its order of calls,
 * because it shows both the figures kept for a repeated year and the new ones for another year.
 * The storey test puts a set of records behind the forest model through a callback, which it
 * removes again before the end.
 */
#include "forest/records/lhevidence.h"
#include "forest/records/registration.h"

#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/codelists/tabulka.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forest;
using framework::TOwned;

namespace {

// The fields that decide the activity and the balance; the order matters, as the tests fill it by
// position.
struct Zaznam {
    qint32 vykon;
    qint32 podvykon;
    qint32 rok;
    qint32 mesic;
    qint32 den;
    double mnozstvi;
};

class LHEvidenceTest : public ::testing::Test {
protected:
    // Runs before the first test, so that the row and model classes are in the registry when the
    // tests create elements.
    static void SetUpTestSuite()
    {
        RegisterRowClasses();
        forest::RegisterForestModelClasses();
    }

    TRadekLHEvidence* Add(TRadekLHEvidenceMN& set, const Zaznam& z)
    {
        // The new record becomes the current one, which is how the next line gets hold of it. The
        // count serves as a name that differs from those of the earlier records.
        set.SetNovyPrvekVzdy(QString::number(set.Count()));
        auto* r = dynamic_cast<TRadekLHEvidence*>(set.AktualniPrvek());
        r->Vykon = z.vykon;
        r->PodVykon = z.podvykon;
        r->Rok = z.rok;
        r->Mesic = z.mesic;
        r->Den = z.den;
        r->Mnozstvi = z.mnozstvi;
        return r;
    }

    // KonecnyStav, Prirustek and Ubytek of the 13 rows.
    static std::vector<std::array<qint32, 3>> Balance(TMesicKurovceMN* mesice)
    {
        // The rows are read without a null check, so the balance test asserts the count of 13
        // before its first call.
        std::vector<std::array<qint32, 3>> rows;
        for (int m = 0; m < 13; ++m)
            rows.push_back({mesice->GetMesic(m)->KonecnyStav, mesice->GetMesic(m)->Prirustek,
                            mesice->GetMesic(m)->Ubytek});
        return rows;
    }

    platform::ScriptedInteraction ui;
};

} // namespace

TEST_F(LHEvidenceTest, DesignationsAndSortKeys)
{
    TOwned<TRadekLHEvidence> r(new TRadekLHEvidence);
    r->SetPropertyAsString("ODD", "5");
    r->SetPropertyAsString("DIL", "a");
    r->SetPropertyAsString("POR", "1");
    r->SetPropertyAsString("PSK", "1a/2");
    // What was typed as "1a/2" reads back aligned, with each part padded to three characters.
    EXPECT_EQ(r->GetPropertyAsString("PSK"), " 1a/ 2 ");
    EXPECT_EQ(r->GetPropertyAsString("ETAZ"), " 1a") << "no storey stored: the first part of the group";
    EXPECT_EQ(r->GetPropertyAsString("OddDilPorPskEt"), "   5a1 1a/ 2  1a");
    EXPECT_EQ(r->GetPropertyAsString("OddDilPorPskEtMinus"), "---5a1 1a/ 2  1a");
    // A backslash is accepted as the separator and reads back as "/".
    r->SetPropertyAsString("PSK", "1a\\2");
    r->SetPropertyAsString("ETAZ", "2");
    EXPECT_EQ(r->GetPropertyAsString("PSK"), " 1a/ 2 ");
    EXPECT_EQ(r->GetPropertyAsString("ETAZ"), " 2 ");

    for (const auto& [name, value] : {std::pair{"Vykon", "111"}, std::pair{"PodVykon", "5"}, std::pair{"Rok", "2004"},
                                      std::pair{"Mesic", "3"}, std::pair{"Den", "7"}, std::pair{"RokZadani", "2004"},
                                      std::pair{"MesicZadani", "12"}, std::pair{"DenZadani", "1"},
                                      std::pair{"ZadaniHodina", "9"}, std::pair{"ZadaniMinuta", "30"},
                                      std::pair{"ZadaniVterina", "0"}})
        r->SetPropertyAsString(name, value);
    // In pieces: 0111, 005, 02004, 003, 007.
    EXPECT_EQ(r->GetPropertyAsString("VykPodvykDat"), "011100502004003007");
    // In pieces: 02004, 003, 0111.
    EXPECT_EQ(r->GetPropertyAsString("RokMesicVykon"), "020040030111");
    // In pieces: 02004, 012, 001, 009, 030, 000.
    EXPECT_EQ(r->GetPropertyAsString("CasZadani"), "02004012001009030000");
    // 111 * 1000 + 5.
    EXPECT_EQ(r->GetPropertyAsInteger("Kod"), 111005);
    EXPECT_EQ(r->GetPropertyAsString("NazevCinnosti"), "") << "a record in no set";
    EXPECT_EQ(r->GetPropertyAsString("Srafa"), "");
}

TEST_F(LHEvidenceTest, ActivityNamesFromTheSetsCodeList)
{
    TOwned<TRadekLHEvidenceMN> set(new TRadekLHEvidenceMN);
    TRadekLHEvidence* kalamita = Add(*set, {700, 0, 2004, 3, 1, 10});
    // An activity that the table below does not contain, for the case of a missing row.
    TRadekLHEvidence* neznama = Add(*set, {999, 9, 2004, 3, 1, 10});
    // Without a code list the name is a marker with the code 700 * 1000 + 0 in it, while the hatch
    // text is a plain "*".
    EXPECT_EQ(kalamita->GetPropertyAsString("NazevCinnosti"), "*zz1*700000");
    EXPECT_EQ(kalamita->GetPropertyAsString("Srafa"), "*");

    // The directory with the table file is removed when this goes out of scope.
    QTemporaryDir dir;
    platform::db::TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName("CINNOSTI.DB");
    t.FieldDefs().Add("Kod", platform::db::TFieldType::ftInteger);
    t.FieldDefs().Add("POPIS", platform::db::TFieldType::ftString, 40);
    t.FieldDefs().Add("SRAFA", platform::db::TFieldType::ftString, 4);
    t.CreateTable();
    t.Open();
    // The "Kod" values are the joined codes of GetKod: 111005 is activity 111 with sub-activity 5,
    // and 700000 is activity 700 with 0.
    for (const auto& [kod, popis, srafa] : {std::tuple{111005, "Zpracování kůrovcového dříví", "X"},
                                            std::tuple{700000, "Kůrovcové dříví", "//"}}) {
        t.Append();
        t.FieldByName("Kod").SetAsInteger(kod);
        t.FieldByName("POPIS").SetAsString(QString::fromUtf8(popis));
        t.FieldByName("SRAFA").SetAsString(srafa);
        t.Post();
    }
    // Closed before the code list opens the same table file.
    t.Close();
    // the code list is opened when it is first read
    set->SetCiselnikCinnosti(std::make_shared<forest::TTabulka>(dir.path(), "CINNOSTI.DB"));
    EXPECT_EQ(kalamita->GetPropertyAsString("NazevCinnosti"), "Kůrovcové dříví");
    EXPECT_EQ(kalamita->GetPropertyAsString("Srafa"), "//");
    // With a list but no matching row the marker begins with "*zz2*" instead of "*zz1*".
    EXPECT_EQ(neznama->GetPropertyAsString("NazevCinnosti"), "*zz2*999009");
}

TEST_F(LHEvidenceTest, BarkBeetleBalanceByMonth)
{
    TOwned<TRadekLHEvidenceMN> set(new TRadekLHEvidenceMN);
    // earlier years: 10.5 rounds to 10 (half to even), less 3 processed
    Add(*set, {700, 0, 2002, 6, 1, 10.5});
    Add(*set, {111, 5, 2003, 1, 1, 3});
    Add(*set, {111, 4, 2003, 1, 1, 100}); // another sub-activity: not counted
    // the year: 20 March counts in April, 20 December stays in December
    Add(*set, {700, 0, 2004, 3, 20, 5});
    Add(*set, {700, 0, 2004, 3, 15, 1});
    Add(*set, {700, 0, 2004, 12, 20, 2});
    Add(*set, {111, 5, 2004, 5, 10, 4});
    Add(*set, {700, 0, 2005, 1, 1, 50}); // a later year: not counted

    TMesicKurovceMN* mesice = set->GetMesiceKurovce(2004);
    ASSERT_EQ(mesice->Count(), 13);
    std::vector<std::array<qint32, 3>> expected(13, {0, 0, 0});
    // 10 - 3 = 7, kept in the closing state only; the opening row has no increase or decrease of
    // its own.
    expected[0] = {7, 0, 0};
    expected[1] = expected[2] = {7, 0, 0};
    // The record of 15 March stays in March, since only days after the 15th move on: 7 + 1 = 8.
    expected[3] = {8, 1, 0};
    // The 5 of 20 March arrive here: 8 + 5 = 13.
    expected[4] = {13, 5, 0};
    // The 4 processed on 10 May come off: 13 - 4 = 9. The decrease itself is held as a positive
    // number.
    expected[5] = {9, 0, 4};
    for (int m = 6; m <= 11; ++m)
        expected[m] = {9, 0, 0};
    // There is no next month within the year, so the 2 stay here: 9 + 2 = 11.
    expected[12] = {11, 2, 0};
    EXPECT_EQ(Balance(mesice), expected);
    EXPECT_EQ(mesice->GetMesic(13), nullptr);

    // the same year again: kept as it was, also with a new record
    Add(*set, {700, 0, 2004, 1, 1, 1000});
    // The same object comes back, and the 1000 just added are not in it.
    EXPECT_EQ(set->GetMesiceKurovce(2004), mesice);
    EXPECT_EQ(Balance(mesice), expected);

    // a year with earlier records only: every month stays at the opening state
    set->GetMesiceKurovce(2010);
    // The new year forces a fresh count, now with the added record: 7 from before 2004, then 5 + 1
    // + 2 - 4 = 4 from 2004, 50 from 2005 and the 1000 make 1061. The pointer from the first call
    // is still good, because the rows are refilled in place.
    for (int m = 0; m <= 12; ++m)
        EXPECT_EQ(mesice->GetMesic(m)->KonecnyStav, 1061) << m;
}

TEST_F(LHEvidenceTest, StoreyFindsItsRecordsByKey)
{
    // compartment 12, subcompartment a, stand 1, group 1a with storeys 1 and 2
    TOwned<forest::TOddeleni> odd(new forest::TOddeleniMoje);
    // On each level a new element becomes the current one of its list, and the getter after it
    // returns that element; a storey must therefore be fetched before the next one is added.
    odd->SetODD(12);
    odd->DilecMN()->SetNovyPrvek("a");
    forest::TDilec* dil = odd->Dilec();
    dil->SetDIL("a");
    dil->GetPorostMN()->SetNovyPrvek("1");
    forest::TPorost* por = dil->GetPorost();
    por->SetPOR("1");
    por->GetPorostniSkupinaMN()->SetNovyPrvek("1a");
    forest::TPorostniSkupina* psk = por->GetPorostniSkupina();
    psk->SetPSK("1a");
    psk->GetEtazMN()->SetNovyPrvek("1");
    forest::TEtaz* prvni = psk->GetEtaz();
    prvni->SetETAZ("1");
    psk->GetEtazMN()->SetNovyPrvek("2");
    forest::TEtaz* druha = psk->GetEtaz();
    druha->SetETAZ("2");

    // the unit's records, sorted by their key, with a code list
    TOwned<TRadekLHEvidenceMN> jednotka(new TRadekLHEvidenceMN);
    // All records share compartment, stand and group, so the storey alone decides which key they
    // get.
    const auto record = [&](const char* etaz, qint32 doklad) {
        TRadekLHEvidence* r = Add(*jednotka, {700, 0, 2004, 1, 1, 1});
        r->ODD = 12;
        r->DIL = "a";
        r->POR = "1";
        r->StoredPSK = "1a";
        r->StoredETAZ = etaz;
        r->CisloDokladu = doklad;
        return r;
    };
    // The storeys are entered mixed, so the records of one key lie together only after the sorting
    // below.
    record("2", 1);
    TRadekLHEvidence* r2 = record("1", 2);
    record("2", 3);
    // Its key ends in " 1a" where that of storey 1 ends in " 1 ", so it matches neither storey.
    TRadekLHEvidence* r4 = record("", 4); // no storey: the group's first part, storey 1a
    TRadekLHEvidence* r5 = record("1", 5);
    jednotka->SetridPodleProperty("OddDilPorPskEtMinus", true);
    auto ciselnik = std::make_shared<forest::TTabulka>();
    jednotka->SetCiselnikCinnosti(ciselnik);
    // The current record belongs to storey 1, so the set of that storey should take it over and
    // the set of storey 2 should have none.
    jednotka->SetAktualniPrvek(r5);

    // The callback holds a reference to the local set, so it has to be taken out again before the
    // test returns.
    forest::NastavZdrojRadkuLHEvidence(
        [&](forest::TEtaz&, const QString& klic) -> forest::TLesniMnozina* { return jednotka->RadkySKlicem(klic); });
    auto* radky = dynamic_cast<TRadekLHEvidenceMN*>(prvni->GetRadkyLHEvidence());
    ASSERT_TRUE(radky);
    // "--12" for the compartment, "a", "1", the group " 1a" and the storey " 1 "; it must agree
    // character for character with the key that the records build.
    EXPECT_EQ(prvni->KlicRadkuLHEvidence(), "--12a1 1a 1 ");
    ASSERT_EQ(radky->Count(), 2);
    EXPECT_TRUE(radky->ObsahujePrvek(r2));
    EXPECT_TRUE(radky->ObsahujePrvek(r5));
    EXPECT_EQ(radky->AktualniPrvek(), r5) << "the unit's current record is the storey's";
    EXPECT_EQ(radky->CiselnikCinnosti(), ciselnik);
    EXPECT_FALSE(radky->ObsahujePrvek(r4));

    auto* druhe = dynamic_cast<TRadekLHEvidenceMN*>(druha->GetRadkyLHEvidence());
    ASSERT_TRUE(druhe);
    // The records with document numbers 1 and 3.
    EXPECT_EQ(druhe->Count(), 2);
    EXPECT_EQ(druhe->AktualniPrvek(), nullptr);
    forest::NastavZdrojRadkuLHEvidence({});

    // the storeys' lists let go of their records; the unit's set keeps them
    odd.reset();
    EXPECT_EQ(jednotka->Count(), 5);
}
