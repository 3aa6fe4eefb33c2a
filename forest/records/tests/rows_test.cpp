/*
 * Checks that the record rows and their sets can be created by class name and that their published
 * properties can be set and read as text, numbers and enumeration names. The fixture registers the
 * classes once for the suite, since creation by name depends on it. The second test hangs a
 * decision set under a unit, then adds and swaps code-list containers to follow how a row resolves
 * the name of its decision type.
 */
#include "forest/records/lhevidence.h"
#include "forest/records/oddblok.h"
#include "forest/records/registration.h"
#include "forest/records/rozhodnuti.h"

#include "forest/codelists/ciselvardo.h"
#include "framework/kernel/classes.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

using namespace forest;
using framework::TOwned;

namespace {

class RowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterRowClasses(); }
    platform::ScriptedInteraction ui;
};

} // namespace

TEST_F(RowsTest, ClassesAreCreatedByNameWithTheirPrefixes)
{
    const std::pair<const char*, const char*> sets[] = {{"TRadekRozhodnutiMN", "R_ROZHOD"},
                                                        {"TRadekLHEvidenceMN", "R_LHEVID"},
                                                        {"TMesicKurovceMN", "Kurovec"},
                                                        {"TOddDilPorSkABlokMapyMN", "OddSkBlMap"}};
    for (const auto& [name, prefix] : sets) {
        TOwned<framework::TElement> set(framework::CreateElementByName(name));
        // Stops the test here, since the next line dereferences the set.
        ASSERT_TRUE(set) << name;
        EXPECT_EQ(set->GetPropertyAsString("PredponaName"), prefix) << name;
    }
    for (const char* name : {"TRadekRozhodnuti", "TRadekLHEvidence", "TMesicKurovce", "TOddDilPorSkABlokMapy"}) {
        TOwned<framework::TElement> row(framework::CreateElementByName(name));
        EXPECT_TRUE(row) << name;
    }
    EXPECT_TRUE(ui.Events().isEmpty());

    // This name has no leading T, unlike the class names above, and still has to yield a usable
    // row.
    TOwned<framework::TElement> blok(framework::CreateElementByName("OddDilPorSkABlokMapy"));
    blok->SetPropertyAsString("SOdd", "12");
    blok->SetPropertyAsString("SDirBrenku", "C:\\GIS\\B12");
    EXPECT_EQ(blok->GetPropertyAsInteger("SOdd"), 12);
    EXPECT_EQ(blok->GetPropertyAsString("SDirBrenku"), "C:\\GIS\\B12");

    // the records' set publishes its order by name
    TOwned<framework::TElement> evidence(framework::CreateElementByName("TRadekLHEvidenceMN"));
    EXPECT_EQ(evidence->GetPropertyAsString("Druhtrideni"), "EvDlePSK");
    evidence->SetPropertyAsString("Druhtrideni", "EvDleCasuZadani");
    // Reading the field itself shows that the name written as text reached the enumeration member,
    // not just the property's text form.
    EXPECT_EQ(static_cast<TRadekLHEvidenceMN*>(evidence.get())->Druhtrideni, TtrideniEvidence::EvDleCasuZadani);
}

TEST_F(RowsTest, DecisionRowKeysAndTypeName)
{
    TOwned<forest::TObecnyLesniPrvek> unit(new forest::TObecnyLesniPrvek);
    auto* rozhodnuti = new TRadekRozhodnutiMN;
    unit->SetNextElement(rozhodnuti);
    rozhodnuti->SetNovyPrvek("1");
    auto* r = dynamic_cast<TRadekRozhodnuti*>(rozhodnuti->AktualniPrvek());
    ASSERT_TRUE(r);
    r->SetPropertyAsString("ODD", "5");
    r->SetPropertyAsString("DIL", "a");
    r->SetPropertyAsString("POR", "1");
    r->SetPropertyAsString("PSK", "1a");
    r->SetPropertyAsString("TypRozh", "12");

    // DruhRozh was not set above, so "S" is the kind a new row starts with.
    EXPECT_EQ(r->GetPropertyAsString("DruhRozh"), "S");
    EXPECT_EQ(r->GetPropertyAsString("JedinecnyTyp"), "S12");
    // The compartment is filled to four places, three blanks and "5"; then "a", "1" and "1a"
    // follow as they stand.
    EXPECT_EQ(r->GetPropertyAsString("OddDilPorPsk"), "   5a11a");
    EXPECT_EQ(r->GetPropertyAsString("OddDilPorPskMinus"), "---5a11a");
    EXPECT_EQ(r->GetPropertyAsString("TypRozh_nazev"), "nil") << "no code-list container";

    auto* jinyKontejner = new framework::TOwnerEntity;
    jinyKontejner->SetName("CiselVardo");
    unit->SetNextElement(jinyKontejner);
    EXPECT_EQ(r->GetPropertyAsString("TypRozh_nazev"), "") << "a container without decision types";
    // Taken out before the next container goes in, as both bear the name "CiselVardo".
    unit->FreeElement(jinyKontejner);

    auto* kontejner = new forest::TCiselVardo;
    kontejner->SetName("CiselVardo");
    unit->SetNextElement(kontejner);
    EXPECT_EQ(r->GetPropertyAsString("TypRozh_nazev"), "") << "no decision type of that kind";
    forest::TTypRozhodnutiMN* typy = kontejner->TypRozhodnuti();
    for (const auto& [druh, kod, popis] :
         {std::tuple{"S", "12", "Výjimka z holosečí"}, std::tuple{"V", " 3", "Vyjádření"}}) {
        typy->SetNovyPrvek(QString::fromLatin1(druh) + kod);
        auto* typ = dynamic_cast<forest::TTypRozhodnuti*>(typy->AktualniPrvek());
        typ->Typ_Dokum = druh;
        typ->Kod = kod;
        typ->Popis = QString::fromUtf8(popis);
    }
    EXPECT_EQ(r->GetPropertyAsString("TypRozh_nazev"), "Výjimka z holosečí");
    r->SetPropertyAsString("DruhRozh", "V");
    // The row holds "3" while the code list holds " 3", so the lookup has to match across the
    // leading blank.
    r->SetPropertyAsString("TypRozh", "3");
    EXPECT_EQ(r->GetPropertyAsString("TypRozh_nazev"), "Vyjádření");
}
