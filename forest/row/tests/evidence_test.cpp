// The unit's forest-record set kept as a child of the unit: the bark-beetle
// columns of the row and the storeys' forest-record rows come from it.
#include "forest/records/lhevidence.h"
#include "forest/row/evidencejednotky.h"
#include "forest/row/kolonkadotazu.h"
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"

namespace forest {
namespace {

class UnitRecordsTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestRowClasses();
        InstalujRadkyEvidenceEtazi(); // again: another test may have replaced it
        // The settings outlive a test, so they are reset before and after each one; the year set
        // in a test must not reach the next.
        NastaveniRadku() = TNastaveniRadku();
        lhc_ = Unit();
        row_.LHC = lhc_.get();
        etaz_ = Storey(Group(Stand(lhc_.get()), QStringLiteral("1a"), 1.0), QStringLiteral("1"));
    }
    void TearDown() override { NastaveniRadku() = TNastaveniRadku(); }
    forest::TRadekLHEvidence* Record(forest::TRadekLHEvidenceMN& set, qint32 vykon, qint32 rok, qint32 mesic,
                                      double mnozstvi)
    {
        // The count before adding serves as the key, giving 0, 1 and 2 in turn; the new record is
        // then picked up as the current one of the set.
        set.SetNovyPrvekVzdy(QString::number(set.Count()));
        auto* r = dynamic_cast<forest::TRadekLHEvidence*>(set.AktualniPrvek());
        // These five labels name the storey built in SetUp (12, a, 1, 1a, 1); the last check of
        // the test counts on the match.
        r->ODD = 12;
        r->DIL = QStringLiteral("a");
        r->POR = QStringLiteral("1");
        r->StoredPSK = QStringLiteral("1a");
        r->StoredETAZ = QStringLiteral("1");
        r->Vykon = vykon;
        r->PodVykon = vykon == 111 ? 5 : 0;
        r->Rok = rok;
        r->Mesic = mesic;
        r->Den = 1;
        r->Mnozstvi = mnozstvi;
        return r;
    }
    qint64 Column(const char* name) { return row_.GetPropertyAsString(QString::fromLatin1(name)).toLongLong(); }

    // The row is bound to this unit and is declared after it, so the row is destroyed first.
    framework::TOwned<TLHC> lhc_;
    TLHCPrezCele row_;
    TEtaz* etaz_ = nullptr;
};

TEST_F(UnitRecordsTest, BarkBeetleColumnsAndStoreyRows)
{
    EXPECT_EQ(Column("PrirustekKurovce1"), 0); // no set yet: 0, nothing made
    EXPECT_EQ(EvidenceJednotky(*lhc_), nullptr);

    auto* evidence = new forest::TRadekLHEvidenceMN();
    // The set is found once it hangs under the unit, and EvidenceJednotky then returns this very
    // object.
    lhc_->SetNextElement(evidence);
    Record(*evidence, 700, 2020, 1, 12);
    Record(*evidence, 700, 2021, 3, 30);
    Record(*evidence, 111, 2021, 4, 8);
    ASSERT_EQ(EvidenceJednotky(*lhc_), evidence);
    NastaveniRadku().RokKurovce = 2021;
    EXPECT_EQ(Column("PrirustekKurovce3"), 30);
    EXPECT_EQ(Column("UbytekKurovce4"), 8);
    // The balance for 2021 takes in the 12 of the year before, adds 30 from March and subtracts 8
    // from April: 34.
    EXPECT_EQ(Column("KonStavKurovce12"), 34);

    TLesniMnozina* radky = etaz_->GetRadkyLHEvidence();
    ASSERT_NE(radky, nullptr);
    // The storey gets the records of both years and both kinds, not just those of RokKurovce.
    EXPECT_EQ(radky->Count(), 3);
}

} // namespace
} // namespace forest
