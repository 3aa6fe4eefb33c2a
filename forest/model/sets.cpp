#include "forest/model/sets.h"

#include "dialogs/utils/designations.h"
#include "forest/model/landrows.h"
#include "forest/model/propertytable.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

namespace forest {

VARDO_DESCRIBE(TOddeleniMN) {}
VARDO_DESCRIBE(TDilecMN) {}
VARDO_DESCRIBE(TPorostMN) {}
VARDO_DESCRIBE(TPorostniSkupinaMN) {}
VARDO_DESCRIBE(TEtazMN) {}
VARDO_DESCRIBE(TPoskozeniMN) {}
VARDO_DESCRIBE(TBezlesiMN) {}
VARDO_DESCRIBE(TJinyPozemekMN) {}
VARDO_DESCRIBE(TOstatniMN) {}
VARDO_DESCRIBE(TCastParcelyMN) {}
VARDO_DESCRIBE(TOrg_UrovenMN) {}
VARDO_DESCRIBE(TNasobny_VlastnikMN) {}
VARDO_DESCRIBE(TNasobny_LongIntMN) {}

VARDO_DESCRIBE(TDrevinaMN)
{
    TPropertyTable t(c);
    t.Integer("TV_jehlicnata", R, "stocks");
    t.Integer("TO_jehlicnata", R, "stocks");
    t.Integer("TV_listnata", R, "stocks");
    t.Integer("TO_listnata", R, "stocks");
}

VARDO_DESCRIBE(TZalesneniMN)
{
    TPropertyTable t(c);
    t.Object("Zalesneni", &Self::Zalesneni).Topic("sets");
    t.Double("PlochaZalesneni", RW, "areas");
    t.Integer("ProcentoZalesneni", R, "areas");
    t.Double("Pl_Listnata", R, "areas");
    t.Double("Pl_Jehlicnata", R, "areas");
}

VARDO_DESCRIBE(TKategorie1MN)
{
    TPropertyTable t(c);
    t.Integer("KATEGORIEint", R, "categories");
    t.String("KategorieVcetnePrekryvu", R, "categories");
    t.String("KategorieVcetnePrekryvuSMezerama", R, "categories");
    t.String("NovaKategorieVcetnePrekryvu", W, "categories");
    t.String("NovaKategorieVcetnePrekryvuSCarkama", W, "categories");
    t.Object("Kategorie1", &Self::Kategorie1).Topic("sets");
}

VARDO_DESCRIBE(TZvlStMN)
{
    TPropertyTable t(c);
    t.Object("ZvlSt", &Self::ZvlSt).Topic("sets");
    t.String("ZvlStVcetnePrekryvu", R, "categories");
    t.String("NovaZvlStVcetnePrekryvu", W, "categories");
    t.String("NovaZvlStVcetnePrekryvuSCarkama", W, "categories");
    t.String("ZvlStVcetnePrekryvuBezMazani", W, "categories");
}

namespace {
template <class Member>
void Nastav(TLesniMnozina& set, const char* predpona)
{
    set.SetTridaPrvku(&Member::StaticClass());
    set.SetPredponaName(QString::fromLatin1(predpona));
}
} // namespace

TOddeleniMN::TOddeleniMN() { Nastav<TOddeleni>(*this, "ODD"); }
TDilecMN::TDilecMN() { Nastav<TDilec>(*this, "DIL"); }
TPorostMN::TPorostMN() { Nastav<TPorost>(*this, "POR"); }
TPorostniSkupinaMN::TPorostniSkupinaMN() { Nastav<TPorostniSkupina>(*this, "SKUP"); }
TEtazMN::TEtazMN() { Nastav<TEtaz>(*this, "ETAZ"); }
TDrevinaMN::TDrevinaMN() { Nastav<TDrevina>(*this, "DREV"); }
TZalesneniMN::TZalesneniMN() { Nastav<TZalesneni>(*this, "ZAL"); }
TPoskozeniMN::TPoskozeniMN() { Nastav<TPoskozeni>(*this, "POSK"); }
TBezlesiMN::TBezlesiMN() { Nastav<TBezlesi>(*this, "BZL"); }
TJinyPozemekMN::TJinyPozemekMN() { Nastav<TJinyPozemek>(*this, "JINE"); }
TOstatniMN::TOstatniMN() { Nastav<TOstatni>(*this, "OST"); }
TCastParcelyMN::TCastParcelyMN() { Nastav<TCastParcely>(*this, "CParc"); }
TKategorie1MN::TKategorie1MN() { Nastav<TKategorie1>(*this, "KTG"); }
TZvlStMN::TZvlStMN() { Nastav<TZvlSt>(*this, "ZVLST"); }
TOrg_UrovenMN::TOrg_UrovenMN() { Nastav<TOrg_Uroven>(*this, "ORGU"); }
TNasobny_VlastnikMN::TNasobny_VlastnikMN() { Nastav<TNasobny_Vlastnik>(*this, "NasVlast"); }
TNasobny_LongIntMN::TNasobny_LongIntMN() { Nastav<TNasobny_LongInt>(*this, "NasLongInt"); }

TOddeleni* TOddeleniMN::GetOddeleni() const { return Aktualni<TOddeleni>(); }
TDilec* TDilecMN::GetDilec() const { return Aktualni<TDilec>(); }
TPorost* TPorostMN::GetPorost() const { return Aktualni<TPorost>(); }
TPorostniSkupina* TPorostniSkupinaMN::GetPorostniSkupina() const { return Aktualni<TPorostniSkupina>(); }
TEtaz* TEtazMN::GetEtaz() const { return Aktualni<TEtaz>(); }
TDrevina* TDrevinaMN::GetDrevina() const { return Aktualni<TDrevina>(); }
TZalesneni* TZalesneniMN::Zalesneni() const { return Aktualni<TZalesneni>(); }
TPoskozeni* TPoskozeniMN::GetPoskozeni() const { return Aktualni<TPoskozeni>(); }
TBezlesi* TBezlesiMN::GetBezlesi() const { return Aktualni<TBezlesi>(); }
TJinyPozemek* TJinyPozemekMN::GetJinyPozemek() const { return Aktualni<TJinyPozemek>(); }
TOstatni* TOstatniMN::GetOstatni() const { return Aktualni<TOstatni>(); }
TKategorie1* TKategorie1MN::Kategorie1() const { return Aktualni<TKategorie1>(); }
TZvlSt* TZvlStMN::ZvlSt() const { return Aktualni<TZvlSt>(); }
TOrg_Uroven* TOrg_UrovenMN::GetOrg_Uroven() const { return Aktualni<TOrg_Uroven>(); }

TCastParcely* TCastParcelyMN::GetCastParcelyVzdyN() { return dynamic_cast<TCastParcely*>(AktualniPrvekVzdyN()); }

void TPorostniSkupinaMN::SetJmenoAktualnihoPrvku(const QString& klic)
{
    inherited::SetJmenoAktualnihoPrvku(dialogs::AlignPSK(klic));
}

void TPorostniSkupinaMN::SetNovyPrvek(const QString& klic) { inherited::SetNovyPrvek(dialogs::AlignPSK(klic)); }

void TEtazMN::SetJmenoAktualnihoPrvku(const QString& klic)
{
    inherited::SetJmenoAktualnihoPrvku(dialogs::AlignedCode3(klic));
}

void TEtazMN::SetNovyPrvek(const QString& klic) { inherited::SetNovyPrvek(dialogs::AlignedCode3(klic)); }

void TOrg_UrovenMN::SetNovyPrvek(const QString& klic)
{
    auto* radek = dynamic_cast<framework::TElement*>(TridaPrvku()->Create());
    if (!radek)
        return;
    radek->SetName(JmenoClena(klic));
    SetAktualniPrvek(radek);
    SetNextElement(radek);
}

} // namespace forest
