/*
 * Checks the row's yes-or-no columns, its colour columns and its notices, on a small unit with a
 * single storey. Each test changes the model directly and then reads the result as text through
 * the row, where "1" means in order and "0" not. The row works on whatever is current in the unit,
 * so the tests depend on which group, storey or species row is current when they read.
 */
#include "forest/base/vlastnosti.h"
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

class ChecksTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc_ = Unit();
        row_.LHC = lhc_.get();
        etaz_ = Storey(Group(Stand(lhc_.get()), QStringLiteral(" 1a"), 2.0), QStringLiteral(" 1 "));
    }
    QString Row(const char* name) { return row_.GetPropertyAsString(QString::fromLatin1(name)); }

    framework::TOwned<TLHC> lhc_;
    TLHCPrezCele row_;
    TEtaz* etaz_ = nullptr;
};

TEST_F(ChecksTest, StoreyChecks)
{
    // The last three fields are the expected answers of the three columns named beside them, all
    // read from the same storey state.
    struct Case {
        const char* etaz;
        int vek, zakm;
        const char* holina; // HolinaAVek0vPoradku
        const char* zakmenem; // Vek0aZakmvPoradku
        const char* oznaceni; // OznEtazevPoradku
    };
    // The first check wants age 0 exactly for storey " 0 ", so " 0 " with 12 and " 1 " with 0 both
    // fail. The second fails for age 40 with ZAKM 0, the third for "1" without its blanks.
    const Case cases[] = {
        {" 0 ", 0, 0, "1", "1", "1"},  {" 0 ", 12, 7, "0", "1", "1"}, {" 1 ", 0, 0, "0", "1", "1"},
        {" 1 ", 40, 7, "1", "1", "1"}, {" 1 ", 40, 0, "1", "0", "1"}, {"1", 40, 7, "1", "1", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c.etaz)).arg(c.vek).arg(c.zakm).toStdString());
        etaz_->ETAZ = QString::fromLatin1(c.etaz);
        Set(etaz_, "VEK", QString::number(c.vek));
        Set(etaz_, "ZAKM", QString::number(c.zakm));
        EXPECT_EQ(Row("HolinaAVek0vPoradku"), QString::fromLatin1(c.holina));
        EXPECT_EQ(Row("Vek0aZakmvPoradku"), QString::fromLatin1(c.zakmenem));
        EXPECT_EQ(Row("OznEtazevPoradku"), QString::fromLatin1(c.oznaceni));
    }
}

TEST_F(ChecksTest, DesignationAndCodeListChecks)
{
    struct Case {
        const char* psk;
        const char* ok;
    };
    // Each part of the designation needs its leading blank, also after the slash; an empty one is
    // not in order.
    for (const Case& c : {Case{" 1a/ 2b", "1"}, Case{" 1a/2b", "0"}, Case{"", "0"}}) {
        lhc_->AktualniPorostniSkupinaVzdy()->PSK = QString::fromLatin1(c.psk);
        EXPECT_EQ(Row("OznSkupinyvPoradku"), QString::fromLatin1(c.ok)) << c.psk;
    }
    EXPECT_EQ(Row("CisHSvPoradku"), QStringLiteral("1"));  // an empty management-set name is in order
    EXPECT_EQ(Row("CisOLHvPoradku"), QStringLiteral("0")); // an empty name is not
    EXPECT_EQ(Row("DR_ZKRvPoradku"), QStringLiteral("1")); // no species row
    Species(etaz_, QStringLiteral("   "));
    EXPECT_EQ(Row("DR_ZKRvPoradku"), QStringLiteral("1")); // one row just added, blank code
    EXPECT_EQ(Row("JeToHolina"), QStringLiteral("0"));
}

TEST_F(ChecksTest, ColourColumns)
{
    EXPECT_EQ(Row("ZAL_P_st_BAR"), QStringLiteral("-1"));
    EXPECT_EQ(etaz_->GetDrevinaMN()->Count(), 0);
    // The read itself adds the species row, as the counts before and after show.
    EXPECT_EQ(Row("ZAST_BAR"), QStringLiteral("-1")); // a species row "Vzdy" without cell properties
    EXPECT_EQ(etaz_->GetDrevinaMN()->Count(), 1);

    TDrevina* d = lhc_->AktualniDrevinaKdyzJe();
    d->ZajistiVlastnosti();
    Set(etaz_, "M_Z_ZASOBY", QStringLiteral("4"));
    // A cell in clInfoBk does not count as typed in. With M_Z_ZASOBY at 4 the two disagree; clAqua
    // with 4 agrees, and so does clInfoBk with 0.
    NastavBarvuVlastnosti(d, QStringLiteral("ZAST"), clInfoBk);
    EXPECT_EQ(Row("ZAST_BAR"), QStringLiteral("0"));
    EXPECT_EQ(Row("SediBarvaZasob_a_M_Z_ZASOBY"), QStringLiteral("0"));
    NastavBarvuVlastnosti(d, QStringLiteral("ZAST"), clAqua);
    EXPECT_EQ(Row("ZAST_BAR"), QStringLiteral("5"));
    EXPECT_EQ(Row("SediBarvaZasob_a_M_Z_ZASOBY"), QStringLiteral("1"));
    Set(etaz_, "M_Z_ZASOBY", QStringLiteral("0"));
    NastavBarvuVlastnosti(d, QStringLiteral("ZAST"), clInfoBk);
    EXPECT_EQ(Row("SediBarvaZasob_a_M_Z_ZASOBY"), QStringLiteral("1"));
}

TEST_F(ChecksTest, NoticesShowTheirTexts)
{
    platform::ScriptedInteraction ui;
    row_.SetPropertyAsString(QStringLiteral("OzviSeNaLT"), QStringLiteral("True"));
    row_.SetPropertyAsString(QStringLiteral("OzviSeNaStejnouDR_ZKR"), QStringLiteral("True")); // no species: nothing
    Species(etaz_, QStringLiteral("SM"));
    Species(etaz_, QStringLiteral("BK"));
    row_.SetPropertyAsString(QStringLiteral("OzviSeNaStejnouDR_ZKR"), QStringLiteral("True")); // all different
    Species(etaz_, QStringLiteral("SM"));
    // Makes the first "SM" current, so the notice has to find its twin in the third row.
    lhc_->AktualniEtazKdyzJe()->GetDrevinaMN()->SetAktualniPrvek(etaz_->GetDrevinaMN()->Element(0));
    row_.SetPropertyAsString(QStringLiteral("OzviSeNaStejnouDR_ZKR"), QStringLiteral("True"));
    // Four notices were run but two texts are expected, which also proves the two calls without a
    // duplicate silent.
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")),
              QStringList({QStringLiteral("Lesní typ není vyplněn správně!"),
                           QStringLiteral("Etáž obsahuje dvakrát dřevinu \"") + Row("DR_ZKR") + QStringLiteral("\".")}));
    EXPECT_EQ(Row("LT"), QString()); // a notice changes nothing
}

} // namespace
} // namespace forest
