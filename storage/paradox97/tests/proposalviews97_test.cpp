// The proposal views of the first-generation module, their species finders
// and the field-change rules of storeys and afforestation rows.
#include "platform/db/table.h"
#include "platform/db/types.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox97/tests/fixture97.h"

#include <QTemporaryDir>

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using platform::db::TTable;
using storagetest97::Radek;

void UlozPokudEdituje(TTable& t)
{
    if (t.State() != platform::db::TDataSetState::dsBrowse)
        t.Post();
}

QList<int> Druhy(TTable& pohled)
{
    QList<int> druhy;
    for (pohled.First(); !pohled.Eof(); pohled.Next())
        druhy << int(pohled.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger());
    return druhy;
}

qint64 Navrh(storage::TOvr& ovr, qint64 etaz, int druh, const char* drevina = "SM")
{
    return Radek(ovr, QStringLiteral("NAVRH.DB"), etaz,
                 {QStringLiteral("N_Druh_vykonu=%1").arg(druh), QStringLiteral("N_Zkratka_dreviny=%1").arg(QLatin1String(drevina))});
}

class ProposalViews97 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ovr_ = storagetest97::Otevri(storagetest97::KopieSady(tmp_, QStringLiteral("PRAZDDATA/ZDROJ97")));
        ASSERT_TRUE(ovr_->Otevreny());
    }
    // Makes the storey current the way an editor does: located, then edited.
    void Aktivuj(qint64 etaz)
    {
        TTable& t = ovr_->Tabulka(QStringLiteral("ETAZ.DB"));
        UlozPokudEdituje(t);
        ASSERT_TRUE(t.Locate(QStringLiteral("ID"), {double(etaz)}));
        t.Edit();
    }
    QTemporaryDir tmp_;
    std::unique_ptr<storage::TOvr> ovr_;
};

TEST_F(ProposalViews97, EachViewHoldsTheCurrentStoreysProposalsOfItsKinds)
{
    // Before any storey exists the views stand on VAZBA 0.
    Navrh(*ovr_, 0, 11);
    ovr_->NastavRozsahyNavrhu();
    EXPECT_EQ(Druhy(ovr_->TB_NAVRH()), QList<int>{11});

    const qint64 a = Radek(*ovr_, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("ETAZ=1")});
    const qint64 b = Radek(*ovr_, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("ETAZ=2")});
    for (const int druh : {12, 11, 10, 8, 7, 3, 0})
        Navrh(*ovr_, a, druh);
    Navrh(*ovr_, b, 11);
    Navrh(*ovr_, b, 11, "BK");
    Aktivuj(a);

    struct TPripad {
        const char* Pohled;
        TTable& Tabulka;
        QList<int> Druhy;
    };
    for (const TPripad& p : {TPripad{"TB_NAVRH", ovr_->TB_NAVRH(), {11}}, TPripad{"TB_TEZOB", ovr_->TB_TEZOB(), {10}},
                             TPripad{"TB_Pror", ovr_->TB_Pror(), {12}}, TPripad{"TB_ZAL", ovr_->TB_ZAL(), {0, 3, 7}}})
        EXPECT_EQ(Druhy(p.Tabulka), p.Druhy) << p.Pohled; // kind 8 is in none of them

    // Editing another storey moves every view to it.
    Aktivuj(b);
    EXPECT_EQ(Druhy(ovr_->TB_NAVRH()), (QList<int>{11, 11}));
    EXPECT_TRUE(Druhy(ovr_->TB_TEZOB()).isEmpty());
    EXPECT_TRUE(Druhy(ovr_->TB_ZAL()).isEmpty());
}

TEST_F(ProposalViews97, TheSpeciesFindersSearchTheirViewFromTheTop)
{
    const qint64 e = Radek(*ovr_, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("ETAZ=1")});
    Navrh(*ovr_, e, 11, "SM");
    Navrh(*ovr_, e, 11, "BK");
    Navrh(*ovr_, e, 10, "JD");
    Aktivuj(e);
    TTable& tv = ovr_->TB_NAVRH();
    tv.Last();
    ASSERT_TRUE(ovr_->HledaniNavrh().Find(QStringLiteral("sm"), false)); // from the top, not from the last row
    EXPECT_EQ(tv.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString(), QStringLiteral("SM"));
    EXPECT_FALSE(ovr_->HledaniNavrh().Find(QStringLiteral("JD"), false)); // a regeneration felling species
    ASSERT_TRUE(ovr_->HledaniTezob().Find(QStringLiteral("JD"), false));
    EXPECT_EQ(ovr_->HledaniTezob().PocetVyskytu(QStringLiteral("BK")), 0);
}

// An afforestation row typed into its view: the amount entered last names
// how it was entered; the post rounds the area without counting it as
// entered and refuses kinds that are not stored here.
TEST_F(ProposalViews97, AfforestationRowsRecordHowTheAmountWasEntered)
{
    platform::ScriptedInteraction ui;
    const qint64 odd = Radek(*ovr_, QStringLiteral("ODDELENI.DB"), 1, {QStringLiteral("ODD=12")});
    const qint64 dil = Radek(*ovr_, QStringLiteral("DILEC.DB"), odd, {QStringLiteral("DIL=a")});
    Radek(*ovr_, QStringLiteral("POROST.DB"), dil, {QStringLiteral("POR=1")});
    const qint64 e = Radek(*ovr_, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("ETAZ=2")});
    Aktivuj(e);
    struct TPripad {
        int Druh;
        const char* Drevina;
        const char* Zadani; // the fields in the order typed: P share, A area
        const char* ZpZadTV;
        bool Ulozen;
        const char* Zprava;
    };
    const TPripad pripady[] = {
        {3, "SM", "P", "1", true, nullptr},
        {3, "SM", "A", "2", true, nullptr},
        {3, "", "AP", "1", true, nullptr}, // rounding the area on post does not turn it back to "2"
        {1, "SM", "PA", "2", true, nullptr},
        {6, "SM", "P", "1", false, nullptr},
        {2, "XYZ", "A", "2", false, "Chybně zales.dřevina 12a1 2 \"XYZ\""},
    };
    int id = 100;
    for (const TPripad& p : pripady) {
        ui.Clear();
        TTable& zal = ovr_->TB_ZAL();
        zal.Append();
        zal.FieldByName(QStringLiteral("Vazba")).SetAsFloat(double(e));
        zal.FieldByName(QStringLiteral("ID")).SetAsFloat(++id);
        zal.FieldByName(QStringLiteral("N_Druh_vykonu")).SetAsInteger(p.Druh);
        zal.FieldByName(QStringLiteral("N_Zkratka_dreviny")).SetAsString(QLatin1String(p.Drevina));
        for (const char c : std::string(p.Zadani))
            zal.FieldByName(QLatin1String(c == 'P' ? "N_Procento" : "N_Plocha")).SetAsFloat(c == 'P' ? 50 : 1.234);
        EXPECT_EQ(zal.FieldByName(QStringLiteral("ZpZadTV")).AsString(), QLatin1String(p.ZpZadTV)) << p.Zadani;
        if (p.Ulozen) {
            zal.Post();
            EXPECT_EQ(zal.FieldByName(QStringLiteral("ZpZadTV")).AsString(), QLatin1String(p.ZpZadTV)) << p.Zadani;
            if (QByteArray(p.Zadani).contains('A'))
                EXPECT_DOUBLE_EQ(zal.FieldByName(QStringLiteral("N_Plocha")).AsFloat(), 1.23);
        } else {
            EXPECT_THROW(zal.Post(), platform::db::EAbort) << p.Druh;
            EXPECT_FALSE(zal.Locate(QStringLiteral("ID"), {double(id)})) << p.Druh;
        }
        EXPECT_EQ(ui.Texts(QStringLiteral("warn")), p.Zprava ? QStringList{QString::fromUtf8(p.Zprava)} : QStringList{})
            << p.Druh;
        if (zal.State() != platform::db::TDataSetState::dsBrowse)
            zal.Cancel();
    }
    EXPECT_EQ(Druhy(ovr_->TB_ZAL()), (QList<int>{1, 3, 3, 3}));
}

TEST_F(ProposalViews97, AStoreysManagementSetCopiesTabHsUnlessTheRulesAreSilent)
{
    TTable& tabHs = ovr_->Tabulka(QStringLiteral("TAB_HS.DB"));
    tabHs.First();
    const qint64 hs = tabHs.FieldByName(QStringLiteral("CISLO_HS")).AsInteger();
    const qint64 obmyti = tabHs.FieldByName(QStringLiteral("OBMYTI")).AsInteger();
    ASSERT_NE(obmyti, 7);
    struct TPripad {
        bool Ticho;
        qint64 Obmyti;
    };
    for (const TPripad p : {TPripad{false, obmyti}, TPripad{true, 7}}) {
        const qint64 e = Radek(*ovr_, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("OBMYTI=7")});
        TTable& etaz = ovr_->Tabulka(QStringLiteral("ETAZ.DB"));
        UlozPokudEdituje(etaz);
        ASSERT_TRUE(etaz.Locate(QStringLiteral("ID"), {double(e)}));
        {
            std::optional<storage::TOvr::TBezUdalosti> ticho;
            if (p.Ticho)
                ticho.emplace(*ovr_);
            EXPECT_EQ(ovr_->UdalostiZapnuty(), !p.Ticho);
            etaz.Edit();
            etaz.FieldByName(QStringLiteral("HS")).SetAsInteger(hs);
            etaz.Post();
        }
        EXPECT_TRUE(ovr_->UdalostiZapnuty());
        EXPECT_EQ(etaz.FieldByName(QStringLiteral("OBMYTI")).AsInteger(), p.Obmyti) << p.Ticho;
    }
}

} // namespace

namespace {

// A felling row inserted into its view as an editor does: the view's insert
// events fill it from the current storey or refuse it.
TEST_F(ProposalViews97, FellingRowsInsertedIntoTheirViewFillThemselves)
{
    platform::ScriptedInteraction ui;
    const qint64 e = Radek(*ovr_, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("ETAZ=1"), QStringLiteral("VEK=30")});
    Radek(*ovr_, QStringLiteral("DREVINA.DB"), e, {QStringLiteral("DR_ZKR=SM")});
    Radek(*ovr_, QStringLiteral("DREVINA.DB"), e, {QStringLiteral("DR_ZKR=BK")});
    Aktivuj(e);
    TTable& to = ovr_->TB_TEZOB();
    QStringList dreviny;
    for (int i = 0; i < 2; ++i) {
        to.Insert();
        EXPECT_EQ(to.State(), platform::db::TDataSetState::dsEdit); // posted with its ID, edited again
        EXPECT_GT(to.FieldByName(QStringLiteral("ID")).AsInteger(), 0);
        EXPECT_EQ(qint64(to.FieldByName(QStringLiteral("Vazba")).AsFloat()), e);
        EXPECT_EQ(to.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger(), 10);
        EXPECT_EQ(to.FieldByName(QStringLiteral("N_Nalehavost")).AsInteger(), 2);
        EXPECT_EQ(to.FieldByName(QStringLiteral("ZpZadTV")).AsString(), QStringLiteral("1"));
        EXPECT_EQ(to.FieldByName(QStringLiteral("Pocet_Zasahu")).AsInteger(), 1);
        dreviny << to.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString();
    }
    EXPECT_EQ(dreviny, QStringList({"SM", "BK"}));

    // A third is refused: cancelled, the view back in editing.
    EXPECT_THROW(to.Insert(), platform::db::EAbort);
    EXPECT_EQ(ui.Texts(QStringLiteral("warn")), QStringList{QStringLiteral("Nelze přidávat, chybí další dřevina.")});
    EXPECT_EQ(to.State(), platform::db::TDataSetState::dsEdit);
    EXPECT_EQ(Druhy(to), (QList<int>{10, 10}));

    // A current row whose species was blanked gives way to the new row.
    to.Last();
    to.Edit();
    to.FieldByName(QStringLiteral("N_Zkratka_dreviny")).SetAsString(QString());
    to.Post();
    to.Insert();
    dreviny.clear();
    for (to.First(); !to.Eof(); to.Next())
        dreviny << to.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString();
    EXPECT_EQ(dreviny, QStringList({"SM", "BK"}));

    // Tending felling: the urgency from the storey's age.
    TTable& tv = ovr_->TB_NAVRH();
    tv.Insert();
    EXPECT_EQ(tv.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger(), 11);
    EXPECT_EQ(tv.FieldByName(QStringLiteral("N_Nalehavost")).AsInteger(), 1);
}

// While the rules are silent (a saver writing), a species post adds no
// felling row and no felling row is made.
TEST_F(ProposalViews97, SilentRulesAddNoFellingRows)
{
    const qint64 e = Radek(*ovr_, QStringLiteral("ETAZ.DB"), 1, {QStringLiteral("ETAZ=1")});
    Radek(*ovr_, QStringLiteral("DREVINA.DB"), e, {QStringLiteral("DR_ZKR=SM")});
    ASSERT_TRUE(ovr_->PridejTezbu(e, 11));
    const storage::TOvr::TBezUdalosti bezUdalosti(*ovr_);
    Radek(*ovr_, QStringLiteral("DREVINA.DB"), e, {QStringLiteral("DR_ZKR=BK")});
    EXPECT_FALSE(ovr_->PridejTezbu(e, 10));
    Aktivuj(e);
    EXPECT_EQ(Druhy(ovr_->TB_NAVRH()), QList<int>{11});
    EXPECT_TRUE(Druhy(ovr_->TB_TEZOB()).isEmpty());
}

} // namespace
