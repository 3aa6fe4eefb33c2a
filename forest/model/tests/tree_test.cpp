// A small entity tree (unit, compartment, subcompartment, stand, stand
// group, storey, species with damage and afforestation) built through
// properties by name, walked by the counting recursors and saved to and
// loaded from a model file; the navigation of the sets and current chains.
#include "forest/base/registrace.h"
#include "forest/model/counting.h"
#include "forest/model/landrows.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/model/loader.h"
#include "framework/model/modeltools.h"
#include "framework/model/saver.h"
#include "framework/recursors/recursors.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include "forest/model/tests/modeltree.h"

#include <gtest/gtest.h>

namespace forest {
namespace {

using framework::TElement;
using framework::TEntity;
using framework::TOwned;

class TreeTest : public ModelTest {
protected:
    // Unit 601, compartment 12, subcompartment a, stand 1, group 1a, storey 1
    // with spruce (with damage) and beech, and one afforestation row.
    TOwned<TLHC> BuildUnit()
    {
        TOwned<TLHC> lhc(new TLHCMoje());
        Set(lhc.get(), "LHC_KOD", QStringLiteral("601"));
        Set(lhc.get(), "LHC_NAZ", QStringLiteral("Horní Les"));
        auto* odd = New<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("12"));
        Set(odd, "ODD", QStringLiteral("12"));
        auto* dil = New<TDilec>(odd->DilecMN(), QStringLiteral("a"));
        Set(dil, "DIL", QStringLiteral("a"));
        auto* por = New<TPorost>(dil->GetPorostMN(), QStringLiteral("1"));
        Set(por, "POR", QStringLiteral("1"));
        Set(por, "MAJ_KOD", QStringLiteral("3"));
        auto* psk = New<TPorostniSkupina>(por->GetPorostniSkupinaMN(), QStringLiteral("1a"));
        Set(psk, "PSK", QStringLiteral("1a"));
        Set(psk, "PSK_V", QStringLiteral("2.75"));
        Set(psk, "LT", QStringLiteral("5k1"));
        auto* etaz = New<TEtaz>(psk->GetEtazMN(), QStringLiteral("1"));
        Set(etaz, "ETAZ", QStringLiteral("1"));
        Set(etaz, "VEK", QStringLiteral("85"));
        Set(etaz, "ZAKM", QStringLiteral("9"));
        Set(etaz, "ETAZ_PP", QStringLiteral("2,6"));
        auto* sm = New<TDrevina>(etaz->GetDrevinaMN(), QStringLiteral("SM"));
        Set(sm, "DR_ZKR", QStringLiteral("sm"));
        Set(sm, "ZAST", QStringLiteral("70"));
        Set(sm, "VYSKA", QStringLiteral("27"));
        auto* posk = New<TPoskozeni>(sm->PoskozeniMN(), QStringLiteral("1"));
        Set(posk, "POSKOZ_D", QStringLiteral("4"));
        auto* bk = New<TDrevina>(etaz->GetDrevinaMN(), QStringLiteral("BK"));
        Set(bk, "DR_ZKR", QStringLiteral("BK"));
        Set(bk, "ZAST", QStringLiteral("30"));
        auto* zal = New<TZalesneni>(etaz->GetZalesneniMN(), QStringLiteral("JD"));
        Set(zal, "ZAL_DR", QStringLiteral("jd"));
        Set(zal, "ZAL_DR_P", QStringLiteral("100"));
        auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("101"));
        Set(bzl, "BZL", QStringLiteral("101"));
        Set(bzl, "BZL_DRUH", QStringLiteral("P"));
        return lhc;
    }

    // Class, name and every value written to model files, indented, element
    // by element. A set records the key that was current before its last
    // member was added, which reading the members back changes.
    inline static const QStringList kNotCompared = {QStringLiteral("Name"), QStringLiteral("JmenoStarehoPrvku")};
    static QString Dump(TElement* e, int depth = 0)
    {
        QString text = QString(depth * 2, QLatin1Char(' ')) + e->ClassName() + QLatin1Char(' ') + e->Name();
        for (const framework::TPropInfo* p : e->ClassInfo().Props())
            if (p->IsReadWrite() && p->IsStoredFor(*e) && !kNotCompared.contains(p->Name))
                if (const QString v = framework::GetPropInfoText(e, *p); !v.isEmpty() && v != QLatin1String("0") &&
                                                                          v != QLatin1String("False"))
                    text += QLatin1Char(' ') + p->Name + QLatin1Char('=') + v;
        text += QLatin1Char('\n');
        if (auto* entity = dynamic_cast<TEntity*>(e))
            for (int i = 0; i < entity->Count(); ++i)
                text += Dump(entity->Element(i), depth + 1);
        return text;
    }

    platform::ScriptedInteraction ui_;
};

TEST_F(TreeTest, BuiltTreeIsNamedByDesignationsAndReadByName)
{
    TOwned<TLHC> lhc = BuildUnit();
    TDrevina* bk = lhc->AktualniDrevinaKdyzJe();
    ASSERT_TRUE(bk);
    TEtaz* etaz = bk->OwnerEtaz();
    ASSERT_TRUE(etaz);
    TDrevina* sm = dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Element(0));

    EXPECT_EQ(lhc->GetOddeleni()->Name(), QStringLiteral("ODD 12"));
    EXPECT_EQ(lhc->AktualniDilecKdyzJe()->Name(), QStringLiteral("DIL a"));
    EXPECT_EQ(lhc->AktualniPorostKdyzJe()->Name(), QStringLiteral("POR 1"));
    EXPECT_EQ(lhc->AktualniPorostniSkupinaKdyzJe()->Name(), QStringLiteral("SKUP  1a"));
    EXPECT_EQ(etaz->Name(), QStringLiteral("ETAZ  1 "));
    EXPECT_EQ(sm->Name(), QStringLiteral("DREV SM "));
    EXPECT_EQ(Get(sm, "DR_ZKR"), QStringLiteral("SM"));
    EXPECT_EQ(Get(etaz->GetZalesneni(), "ZAL_DR"), QStringLiteral("JD"));
    EXPECT_EQ(Get(etaz, "ETAZ"), QStringLiteral(" 1 "));
    EXPECT_EQ(Get(etaz, "ETAZ_PP"), QStringLiteral("2,6"));
    EXPECT_EQ(Get(lhc->AktualniPorostniSkupinaKdyzJe(), "PSK_V"), QStringLiteral("2,75"));
    EXPECT_EQ(Get(lhc->AktualniPorostniSkupinaKdyzJe(), "Vymera"), QStringLiteral("2,75"));
    EXPECT_EQ(Get(lhc->AktualniPorostniSkupinaKdyzJe(), "LT"), QStringLiteral("5K1"));
    EXPECT_EQ(Get(lhc->AktualniBezlesiKdyzJe(), "VYUZITI"), QStringLiteral("P"));

    // Owner look-ups and the chains agree.
    EXPECT_EQ(sm->Poskozeni()->OwnerDrevina(), sm);
    EXPECT_EQ(etaz->OwnerPorost(), lhc->AktualniPorostKdyzJe());
    EXPECT_EQ(etaz->OwnerOddeleni()->OwnerLHC(), lhc.get());
    EXPECT_EQ(lhc->AktualniPoskozeniKdyzJe(), nullptr); // beech, the current species row, has no damage
    lhc->AktualniEtazKdyzJe()->GetDrevinaMN()->SetJmenoAktualnihoPrvku(QStringLiteral("SM "));
    EXPECT_EQ(lhc->AktualniPoskozeniKdyzJe(), sm->Poskozeni());

    // The published lists and current elements as properties.
    TOddeleni* odd = lhc->GetOddeleni();
    EXPECT_EQ(framework::GetPropObject(odd, QStringLiteral("DilecMN")), odd->DilecMN());
    EXPECT_EQ(framework::GetPropObject(odd, QStringLiteral("Dilec")), odd->Dilec());
    EXPECT_EQ(framework::GetPropObject(sm, QStringLiteral("Poskozeni")), sm->Poskozeni());
}

TEST_F(TreeTest, CountingRecursorsWalkTheTree)
{
    TOwned<TLHC> lhc = BuildUnit();
    TPorostniSkupina* psk = lhc->AktualniPorostniSkupinaKdyzJe();
    auto* second = New<TEtaz>(psk->GetEtazMN(), QStringLiteral("2"));
    auto* third = New<TEtaz>(psk->GetEtazMN(), QStringLiteral("3"));
    for (const char* kod : {"SM", "BO", "MD", "JD"})
        New<TDrevina>(third->GetDrevinaMN(), QString::fromLatin1(kod));
    ASSERT_EQ(second->GetDrevinaMN()->Count(), 0);

    TOwned<TPocetPrvku> druhy(new TPocetPrvku());
    druhy->PocitanaTrida = &TDrevina::StaticClass();
    TOwned<TPocetHolin> holiny(new TPocetHolin());
    holiny->PocitanaTrida = &TDrevinaMN::StaticClass();
    for (framework::TRecursor* r : std::initializer_list<framework::TRecursor*>{druhy.get(), holiny.get()}) {
        r->SetInput(lhc->GetOddeleni());
        r->DoIt();
    }
    EXPECT_EQ(druhy->pocetElement, 6);
    EXPECT_EQ(holiny->pocetElement, 1);
    EXPECT_EQ(druhy->GetPropertyAsInteger(QStringLiteral("pocetElement")), 6);

    // A second run adds up.
    druhy->DoIt();
    EXPECT_EQ(druhy->pocetElement, 12);

    // A species row held by a second species set outside the tree is
    // counted once for each of its two sets.
    TOwned<TDrevinaMN> outside(new TDrevinaMN());
    TDrevina* sm = dynamic_cast<TDrevina*>(third->GetDrevinaMN()->Element(0));
    outside->SetNextElement(sm);
    TOwned<TPocetPrvkuVEntite> owners(new TPocetPrvkuVEntite());
    owners->TridaKontejneru = &TDrevina::StaticClass();
    owners->TridaClenu = &TDrevinaMN::StaticClass();
    owners->SetInput(third);
    owners->DoIt();
    EXPECT_EQ(owners->pocetElement, 5);
    outside->SetElementToRemove(sm);
}

TEST_F(TreeTest, ModelFileHoldsTheWholeTree)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("strom.vrd"));
    TOwned<TLHC> lhc = BuildUnit();
    lhc->GetOddeleni()->SmazanyDilecMN(); // an empty list of the same class as the subcompartments
    const QString before = Dump(lhc.get());

    TOwned<framework::TSave> saver(new framework::TSave(path));
    saver->SetInput(lhc.get());
    saver->DoIt();
    EXPECT_EQ(saver->Error(), 0);
    TOwned<framework::TLoad> loader(new framework::TLoad(path));
    loader->DoIt();
    TOwned<TElement> loaded(loader->Output());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Dump(loaded.get()).toStdString(), before.toStdString());
    EXPECT_TRUE(ui_.Events().isEmpty());

    // The lists are in their places again: the storey's own species list
    // gave way to the one read, and the deleted subcompartments stay apart.
    auto* unit = dynamic_cast<TLHCMoje*>(loaded.get());
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->GetOddeleniMN()->NechavatJenJedenPrvek());
    TOddeleni* odd = unit->GetOddeleni();
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->DilecMN()->PocetPrvku(), 1);
    EXPECT_EQ(odd->SmazanyDilecMN()->PocetPrvku(), 0);
    EXPECT_NE(odd->DilecMN(), odd->SmazanyDilecMN());
    TEtaz* etaz = unit->AktualniEtazKdyzJe();
    ASSERT_TRUE(etaz);
    EXPECT_EQ(etaz->GetDrevinaMN()->PocetPrvku(), 2);
    EXPECT_EQ(etaz->CountOfClass(&TDrevinaMN::StaticClass()), 1);
    auto* sm = dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Element(0));
    ASSERT_TRUE(sm);
    EXPECT_EQ(Get(sm, "DR_ZKR"), QStringLiteral("SM"));
    ASSERT_TRUE(sm->Poskozeni());
    EXPECT_EQ(Get(sm->Poskozeni(), "POSKOZ_D"), QStringLiteral("4"));
    EXPECT_EQ(unit->AktualniPorostniSkupinaKdyzJe()->StoredPlocha, 1.0);
}

TEST_F(TreeTest, StoreyAndGroupKeysMeetInTheirAlignedForm)
{
    TOwned<TPorostniSkupina> psk(new TPorostniSkupina());
    TEtazMN* etaze = psk->GetEtazMN();
    auto* etaz = New<TEtaz>(etaze, QStringLiteral("1"));
    ASSERT_TRUE(etaz);
    EXPECT_EQ(etaz->Name(), QStringLiteral("ETAZ  1 "));
    for (const char* key : {"1", " 1", "1 "}) {
        etaze->SetAktualniPrvek(nullptr);
        etaze->SetJmenoAktualnihoPrvku(QString::fromLatin1(key));
        EXPECT_EQ(etaze->GetEtaz(), etaz) << key;
    }
    etaze->SetNovyPrvek(QStringLiteral(" 1"));
    EXPECT_EQ(etaze->PocetPrvku(), 1);

    TOwned<TPorost> por(new TPorost());
    TPorostniSkupinaMN* skupiny = por->GetPorostniSkupinaMN();
    auto* a = New<TPorostniSkupina>(skupiny, QStringLiteral("1a/2"));
    EXPECT_EQ(a->Name(), QStringLiteral("SKUP  1a/ 2 "));
    skupiny->SetAktualniPrvek(nullptr);
    skupiny->SetJmenoAktualnihoPrvku(QStringLiteral("1A /2"));
    EXPECT_EQ(skupiny->GetPorostniSkupina(), a);

    // A designation that another group of the set bears is refused.
    Set(a, "PSK", QStringLiteral("1a/2"));
    auto* b = New<TPorostniSkupina>(skupiny, QStringLiteral("3"));
    Set(b, "PSK", QStringLiteral("3"));
    Set(b, "PSK", QStringLiteral("1a/2"));
    EXPECT_EQ(b->PSK, QStringLiteral(" 3 "));
    EXPECT_EQ(b->Name(), QStringLiteral("SKUP  3 "));
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")),
              QStringList{QStringLiteral("Porostní skupina \" 1a/ 2 \" už existuje. Stávající skupina nebude přejmenována.")});
}

TEST_F(TreeTest, CurrentChainsCreateOrStop)
{
    // On an empty unit "KdyzJe" stops at once, "Vzdy" makes every level.
    TOwned<TLHC> lhc(new TLHCMoje());
    EXPECT_EQ(lhc->AktualniEtazKdyzJe(), nullptr);
    EXPECT_EQ(lhc->GetOddeleniMN()->PocetPrvku(), 0);
    TEtaz* etaz = lhc->AktualniEtazVzdy();
    ASSERT_TRUE(etaz);
    for (TLesniMnozina* set : std::initializer_list<TLesniMnozina*>{
             lhc->GetOddeleniMN(), lhc->GetOddeleni()->DilecMN(), lhc->AktualniDilecKdyzJe()->GetPorostMN(),
             lhc->AktualniPorostKdyzJe()->GetPorostniSkupinaMN(), lhc->AktualniPorostniSkupinaKdyzJe()->GetEtazMN()})
        EXPECT_EQ(set->JmenoAktualnihoPrvku().compare(QStringLiteral("Vzdy"), Qt::CaseInsensitive), 0);
    EXPECT_EQ(lhc->AktualniEtazKdyzJe(), etaz);

    // A new storey has its (empty) species list and no felling percentage;
    // a new stand group has an area of one hectare.
    EXPECT_EQ(etaz->GetDrevinaMN()->PocetPrvku(), 0);
    EXPECT_EQ(etaz->StoredM_TEZ_PROC, -1);
    EXPECT_EQ(etaz->StoredZAL_DRUH, QStringLiteral("-"));
    EXPECT_EQ(lhc->AktualniPorostniSkupinaKdyzJe()->StoredPlocha, 1.0);
    EXPECT_TRUE(etaz->BylNoveVytvoren());
    EXPECT_EQ(etaz->RId(), -1);
    EXPECT_TRUE(etaz->JeNactenCely);

    // "VzdyN" takes the first species row, or makes one where there is none.
    TDrevina* made = lhc->AktualniDrevinaVzdyN();
    ASSERT_TRUE(made);
    EXPECT_EQ(etaz->GetDrevinaMN()->PocetPrvku(), 1);
    New<TDrevina>(etaz->GetDrevinaMN(), QStringLiteral("BK"));
    etaz->GetDrevinaMN()->SetAktualniPrvek(nullptr);
    EXPECT_EQ(lhc->AktualniDrevinaVzdyN(), made);

    // The unit keeps one compartment: a second frees the first.
    framework::TWeakRef<TOddeleni> first(lhc->GetOddeleni());
    New<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("13"));
    EXPECT_FALSE(first);
    EXPECT_EQ(lhc->GetOddeleniMN()->PocetPrvku(), 1);
}

TEST_F(TreeTest, SubcompartmentsByKeyAndDeletedRows)
{
    TOwned<TOddeleni> odd(new TOddeleni());
    TDilecMN* dilce = odd->DilecMN();
    auto* a = New<TDilec>(dilce, QStringLiteral("a"));
    auto* b = New<TDilec>(dilce, QStringLiteral("b"));
    // The current subcompartment stays current, or none stays none.
    EXPECT_EQ(odd->DilecJmenem(QStringLiteral("a")), a);
    EXPECT_EQ(odd->Dilec(), b);
    dilce->SetAktualniPrvek(nullptr);
    EXPECT_EQ(odd->DilecJmenem(QStringLiteral("b")), b);
    EXPECT_EQ(odd->Dilec(), nullptr);
    EXPECT_EQ(odd->DilecJmenem(QStringLiteral("c")), nullptr);

    // A subcompartment moved to the deleted rows is still to be deleted.
    EXPECT_FALSE(odd->GetMaSmazany());
    odd->SmazanyDilecMN()->SetNextElement(a);
    dilce->SetElementToRemove(a);
    EXPECT_TRUE(odd->GetMaSmazany());
    EXPECT_EQ(dilce->PocetPrvku(), 1);
    EXPECT_EQ(odd->SmazanyDilecMN()->Name(), QStringLiteral("SmazanyDilecMN"));

    // Organisational levels: every new key adds a row.
    TOwned<TPorost> por(new TPorost());
    por->GetOrg_UrovenMN()->SetNovyPrvek(QStringLiteral("1"));
    por->GetOrg_UrovenMN()->SetNovyPrvek(QStringLiteral("1"));
    EXPECT_EQ(por->GetOrg_UrovenMN()->PocetPrvku(), 2);
    EXPECT_EQ(por->GetOrg_UrovenMN()->GetOrg_Uroven()->OwnerPorost(), por.get());
}

} // namespace
} // namespace forest
