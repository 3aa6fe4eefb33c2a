/*
 * Describes the properties of the basic forest element classes and manages the member lists these
 * elements hold. Each class names its list places in MistaSeznamu, derived classes adding theirs
 * to the inherited ones. Getters fetch a list through its place, SetNextElement assigns an
 * arriving list to the matching place, and GetMaSmazany looks through the places for removed
 * members. For this to work, a getter and its entry in MistaSeznamu must agree in field, class and
 * name. The remaining functions find owners of a given class and derive an element's name from the
 * set it is in.
 */
#include "forest/model/entitybase.h"

#include "forest/base/vlastnosti.h"
#include "forest/model/cellsets.h"
#include "forest/model/propertytable.h"
#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

namespace forest {

using framework::TElement;

namespace {
// The code-list container's class, registered by the code-list library;
// the owner-entity class until then.
const framework::TClassInfo& TridaCiselVardaNeboZaklad()
{
    // Looked up by name at each call, so this code needs no reference to the code-list class
    // itself and picks it up once it is registered.
    if (framework::TClassRef trida = framework::FindElementClass(QStringLiteral("TCiselVardo")))
        return *trida;
    return framework::TOwnerEntity::StaticClass();
}
} // namespace

// Entries with a member pointer are bound to that field or getter. Entries with R, RW or W and a
// topic only declare the property; its reader or writer is installed elsewhere under the same
// name, as InstallElementValues does for some of the "accessors". Renaming a property therefore
// means changing both places.
VARDO_DESCRIBE(TLesniPrvek)
{
    TPropertyTable t(c);
    t.Integer("KontrolaP0110", &Self::KontrolaP0110);
    t.Boolean("JeNactenCely", &Self::JeNactenCely);
    t.Integer("TezbyCelkem", R, "stocks");
    t.Integer("TezbyVychovne", R, "stocks");
    t.Integer("ZasobaCelkem", R, "stocks");
    t.Integer("HektarovaZasobaCelkem", R, "stocks");
    t.Integer("SouseCelkem", R, "stocks");
    // Passes the function, not its result, so the class can be asked for after the code-list
    // library has registered its own.
    t.Object("ciselVardo", &Self::GetciselVardo).Topic("accessors").RefersTo(&TridaCiselVardaNeboZaklad);
}

VARDO_DESCRIBE(TLesniSlozenyPrvek)
{
    TPropertyTable t(c);
    t.Double("PlochaPUPFL", R, "areas");
    t.Double("VymeraPUPFL", R, "areas");
    t.Double("PlochaBezlesi", R, "book");
    t.Double("PlochaOstatnichPozemku", R, "book");
    t.Double("PlochaAktualnihoVyuziti", R, "book");
    t.String("KodAktualnihoKatastru", R, "book");
    t.String("NazevAktualnihoKatastru", R, "book");
    t.Double("PlochaAktualnihoKatastru", R, "book");
}

    qint32 KVAL_P = 0;
    qint32 POT_VLAST = 0;
    qint32 LLES_URAD = 0;
    qint32 PO_KOD = 0;
    qint32 CHKO_KOD = 0;
    qint32 CHKO_Z_KOD = 0;
    qint32 NP_KOD = 0;
    qint32 NP_Z_KOD = 0;
    qint32 PP_KOD = 0;
    qint32 PR_KOD = 0;
    qint32 SCHU_KOD = 0;
VARDO_DESCRIBE(TLesniPlosnyPrvek)
{
    TPropertyTable t(c);
    t.Boolean("PouzivatPlochuJakoVymeru", &Self::PouzivatPlochuJakoVymeru);
    t.Double("PlochaDleP0110", &Self::PlochaDleP0110);
    t.Double("VymeraDleP0110", &Self::VymeraDleP0110);
    t.Double("Plocha0", &Self::Plocha0);
    t.Double("StaraPlocha", &Self::StaraPlocha);
    t.Double("Vymera", &Self::Vymera);
    t.Integer("KVAL_P", &Self::KVAL_P);
    t.Integer("POT_VLAST", &Self::POT_VLAST);
    // A second name for the field above: both properties read and write POT_VLAST. NPS_KOD_1 and
    // MNG_REZIM share a field in the same way.
    t.Integer("KAT_PAR_KOD", &Self::POT_VLAST).Alias("POT_VLAST");
    t.String("SKUPPARC", &Self::SKUPPARC);
    t.Integer("LLES_URAD", &Self::LLES_URAD);
    t.String("Zona1", &Self::Zona1);
    // Read directly from the field but written through SetLT, so assigning the field in code
    // bypasses whatever the setter does.
    t.String("LT", &Self::LT, &Self::SetLT).SetBy("accessors");
    t.String("PLT", &Self::PLT);
    t.Integer("PO_KOD", &Self::PO_KOD);
    t.Integer("CHKO_KOD", &Self::CHKO_KOD);
    t.Integer("CHKO_Z_KOD", &Self::CHKO_Z_KOD);
    t.Integer("NP_KOD", &Self::NP_KOD);
    t.Integer("NP_Z_KOD", &Self::NP_Z_KOD);
    t.Integer("PP_KOD", &Self::PP_KOD);
    t.Integer("PR_KOD", &Self::PR_KOD);
    t.Integer("SCHU_KOD", &Self::SCHU_KOD);
    t.String("MNG_REZIM", &Self::MNG_REZIM);
    t.String("NPS_KOD_1", &Self::MNG_REZIM).Alias("MNG_REZIM");
    t.Integer("LVS", &Self::LVS);
    // Access goes through the "areas" topic, while the raw number lies in StoredPlocha. Code that
    // assigns StoredPlocha directly, as the area text writers do, bypasses the property's writer.
    t.Double("Plocha", RW, "areas").StoredIn(&Self::StoredPlocha);
    t.Integer("LES_URAD", RW, "accessors");
    // This and the next two are write-only: they take a cadastral code and derive the office code
    // from it, so there is no value of their own to read back.
    t.Integer("LES_URAD_Z_KU_KOD", W, "accessors");
    t.Integer("NactiORPzKU", W, "accessors");
    t.Integer("NactiORPzKU6", W, "accessors");
    t.Integer("KU_KOD", RW, "accessors").Stored();
    t.String("KU_KOD_xml", RW, "accessors");
    t.String("KATUZE_KOD", RW, "accessors");
    t.Integer("ORP", RW, "accessors");
    t.String("CISLO_TEL_XML", RW, "accessors");
    t.String("CISLO_TEL_Lom", RW, "accessors");
    t.String("PridejCislo_TEL", W, "accessors");
    t.String("SLT", RW, "accessors");
    t.String("PLT_XML", R, "accessors");
    t.String("EVL_KOD", RW, "accessors");
    t.String("EVL_KOD_XML", RW, "accessors");
    t.String("EVL_KODLom", RW, "accessors");
    t.String("NPP_KOD", RW, "accessors");
    t.String("NPP_KOD_XML", RW, "accessors");
    t.String("NPP_KODLom", RW, "accessors");
    t.String("NPR_KOD", RW, "accessors");
    t.String("NPR_KOD_XML", RW, "accessors");
    t.String("NPR_KODLom", RW, "accessors");
    t.String("SCHU_KOD_XML", RW, "accessors");
    t.String("OCHR_PRIR", RW, "accessors");
    t.String("OCHR_PRIR_dorlany", R, "accessors");
    t.String("OCHR_PRIR_Nazvy", R, "accessors");
    t.Integer("OCHR_PRIR_pocet_RadkuProTisk", R, "accessors");
    t.Integer("LVS_XML", R, "accessors");
    t.String("ChybaVOchrPrir", R, "accessors");
    t.String("KRAJ", R, "codes");
    t.String("NazevKatastru", R, "codes");
    t.String("LES_URAD_Nazev", R, "codes");
    t.String("LES_URAD_NazevBezCisla", R, "codes");
    t.String("KU_NAZ", R, "codes");
    t.String("KVAL_P_nazev", R, "names");
    t.String("PLT_nazev", R, "names");
    t.String("PR_Nazev", R, "names");
    t.String("PP_Nazev", R, "names");
    t.String("PO_Nazev", R, "names");
    t.String("NP_Z_Nazev", R, "names");
    t.String("NP_Nazev", R, "names");
    t.String("CHKO_Z_Nazev", R, "names");
    t.String("CHKO_Nazev", R, "names");
    t.String("SCHU_Nazev", R, "names");
    t.String("LVS_Nazev", R, "names");
    // The three code lists have the same class, so the property names repeat the list names by
    // which they are told apart.
    t.Object("EVL_KODmn", &Self::GetEVL_KODmn).Topic("sets");
    t.Object("NPP_KODmn", &Self::GetNPP_KODmn).Topic("sets");
    t.Object("NPR_KODmn", &Self::GetNPR_KODmn).Topic("sets");
    t.String("TextChkoNp", R, "book");
    t.String("TextMaloplosna", R, "book");
    t.String("TextNatura", R, "book");
    t.Integer("PocetRadkuOchrPrir", R, "book");
}

    qint32 MAJ_KOD_PUV = 0;
VARDO_DESCRIBE(TLesniPlosnyNeporostniPrvek)
{
    TPropertyTable t(c);
    t.String("VYUZITI", &Self::VYUZITI);
    t.Integer("MAJ_KOD_PUV", &Self::MAJ_KOD_PUV);
    t.Integer("MAJ_DRUH_PUV", &Self::MAJ_DRUH_PUV);
    t.String("INV_CIS", &Self::INV_CIS);
    t.Integer("MAJ_KOD", R, "accessors");
    t.Integer("MAJ_DRUH", R, "accessors");
    t.String("VLASTNIK", RW, "accessors");
    t.String("MAJ_NAZ", R, "codes");
}

VARDO_DESCRIBE(TCastParcely)
{
    TPropertyTable t(c);
    t.String("PAR_SKU_KN", &Self::PAR_SKU_KN);
    t.String("PAR_CIS", &Self::PAR_CIS);
    t.String("PAR_POD", &Self::PAR_POD);
    t.String("PAR_DIL", &Self::PAR_DIL);
    t.Double("CP_P0r", &Self::CP_P0r);
    t.String("CP_CAST", &Self::CP_CAST);
    // The inherited area and acreage under parcel names. No second copy exists, so a change
    // through either name shows in both.
    t.Double("PAR_P0r", &Self::Plocha0).Alias("TLesniPlosnyPrvek.Plocha0");
    t.Double("PAR_Vr", &Self::Vymera).Alias("TLesniPlosnyPrvek.Vymera");
    t.String("DRUH_POZ", &Self::DRUH_POZ);
    // These three are read-only because they are calculated from the hectare values above; to
    // change them, write CP_P0r, PAR_P0r or PAR_Vr.
    t.Integer("CP_P0", R, "accessors");
    t.Integer("PAR_P0", R, "accessors");
    t.Integer("PAR_V", R, "accessors");
}

VARDO_DESCRIBE(TNasobny_LongInt)
{
    TPropertyTable t(c);
    t.Integer("CISLO_LongInt", &Self::CISLO_LongInt).SetBy("accessors");
}

VARDO_DESCRIBE(TNasobny_Vlastnik)
{
    TPropertyTable t(c);
    t.Integer("CISLO_TEL", &Self::CISLO_TEL).SetBy("accessors");
}

VARDO_DESCRIBE(TRadekPole)
{
    TPropertyTable t(c);
    t.Double("ProPlocha", &Self::ProPlocha);
    t.Integer("Soucet", &Self::Soucet);
    t.String("Klasifikator", RW, "codes").StoredIn(&Self::StoredKlasifikator);
}

VARDO_DESCRIBE(TOwPopisText)
{
    TPropertyTable t(c);
    t.Integer("ODD", R, "accessors");
    t.String("PORDIL", R, "accessors");
}

VARDO_DESCRIBE(TOwPopisTextMN) {}


// An element can have several owners. They are tried in index order and the first forest set wins;
// owners of owners are not searched. The element must not be null.
TLesniMnozina* PrimaMnozina(TElement* element)
{
    for (int i = 0; i < element->GetOwnersCount(); ++i)
        if (auto* set = framework::ClassCast<TLesniMnozina>(element->GetOwner(i)))
            return set;
    return nullptr;
}

// Inside a set, the set decides how the member is named. Outside, the name is prefix, blank and
// designation, so "Por" and "a" give "Por a". With neither a set nor a prefix the old name stays.
void PrejmenujDleOznaceni(TElement* element, const QString& oznaceni, const QString& predponaMimoMnozinu)
{
    if (TLesniMnozina* set = PrimaMnozina(element))
        element->SetName(set->JmenoClena(oznaceni));
    else if (!predponaMimoMnozinu.isEmpty())
        element->SetName(predponaMimoMnozinu + QLatin1Char(' ') + oznaceni);
}

TOwPopisTextMN::TOwPopisTextMN()
{
    SetTridaPrvku(&TOwPopisText::StaticClass());
    SetPredponaName(QStringLiteral("PopTx"));
}

// TLesniPrvek

TLesniPrvek::TLesniPrvek()
{
    // A constructed element starts with row id -1, marked as new and counted as completely loaded,
    // until other code says otherwise.
    SetRId(-1);
    OznacJakoNovy();
    JeNactenCely = true;
}

framework::TOwnerEntity* TLesniPrvek::GetciselVardo() { return GetciselVardoOwnEnt(); }

TKategorie1MN* TLesniPrvek::GetKategorie1MN() { return Seznam<TKategorie1MN>(kategorie1_); }
TZvlStMN* TLesniPrvek::GetZvlStMN() { return Seznam<TZvlStMN>(zvlSt_); }
TOrg_UrovenMN* TLesniPrvek::GetOrg_UrovenMN() { return Seznam<TOrg_UrovenMN>(orgUroven_); }
TKategorie1MN* TLesniPrvek::GetSmazanyKategorie1MN()
{
    // The list needs its own name because it has the same class as the live category list;
    // SetNextElement could not tell the two apart otherwise.
    return Seznam<TKategorie1MN>(smazanyKategorie1_, QStringLiteral("SmazanyKategorie1MN"));
}
TZvlStMN* TLesniPrvek::GetSmazanyZvlStMN() { return Seznam<TZvlStMN>(smazanyZvlSt_, QStringLiteral("SmazanyZvlStMN")); }
void TLesniPrvek::OdeberKategorii(TKategorie1* radek)
{
    // The removed list is handed over as a function, so it is fetched only if OdeberRadek really
    // asks for it.
    OdeberRadek(GetKategorie1MN(), radek, [this] { return GetSmazanyKategorie1MN(); });
}
void TLesniPrvek::OdeberZvlSt(TZvlSt* radek)
{
    OdeberRadek(GetZvlStMN(), radek, [this] { return GetSmazanyZvlStMN(); });
}

// Each entry gives the field, the exact list class, the name and whether the list holds removed
// members. A new list field must be entered here too: otherwise SetNextElement does not assign an
// arriving list to it, and GetMaSmazany overlooks its removed members.
void TLesniPrvek::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    mista.push_back({&kategorie1_, &TKategorie1MN::StaticClass(), {}, false});
    mista.push_back({&zvlSt_, &TZvlStMN::StaticClass(), {}, false});
    mista.push_back({&orgUroven_, &TOrg_UrovenMN::StaticClass(), {}, false});
    mista.push_back({&smazanyKategorie1_, &TKategorie1MN::StaticClass(), QStringLiteral("SmazanyKategorie1MN"), true});
    mista.push_back({&smazanyZvlSt_, &TZvlStMN::StaticClass(), QStringLiteral("SmazanyZvlStMN"), true});
}

TLesniMnozina* TLesniPrvek::VytvorSeznam(framework::TWeakRef<TLesniMnozina>& pole, TLesniMnozina* seznam,
                                         const QString& jmeno)
{
    // The name is given before the list is attached, since class and name together identify its
    // place.
    if (!jmeno.isEmpty())
        seznam->SetName(jmeno);
    // The field is only a weak reference and does not keep the list alive; the list becomes a
    // child of this element through the inherited SetNextElement below.
    pole = seznam;
    // The places of a class differ in class or name, so the new list's
    // place is the one it was just put in: the search of SetNextElement
    // would find it there and do nothing more.
    inherited::SetNextElement(seznam);
    return seznam;
}

// Takes in any element and then, for a list, looks for its place. Example: a getter has made an
// empty EVL_KODmn and a filled one arrives; the field moves to the filled list and the empty one
// is freed. Had the first list held members, it would have kept the place and the second would
// remain an ordinary child.
void TLesniPrvek::SetNextElement(TElement* element)
{
    inherited::SetNextElement(element);
    auto* seznam = framework::ClassCast<TLesniMnozina>(element);
    if (!seznam)
        return;
    std::vector<TMistoSeznamu> mista;
    MistaSeznamu(mista);
    for (const TMistoSeznamu& misto : mista) {
        // The class is compared by identity, so a list of a derived class does not fit the place
        // of its base class.
        if (&seznam->ClassInfo() != misto.Trida || seznam->OwnName() != misto.Jmeno)
            continue;
        TLesniMnozina* stavajici = misto.Pole->Get();
        if (stavajici == seznam || (stavajici && stavajici->Count() > 0))
            return; // in its place already, or the place is taken
        *misto.Pole = seznam;
        // Only an empty list gets here, so no members are lost. The field already points to the
        // new list when the old one is freed.
        if (stavajici)
            FreeElement(stavajici);
        return;
    }
}

// Looks for a fixed list of cell names by the element's actual class; classes without one get
// their cells the inherited way.
void TLesniPrvek::VytvorVlastnosti()
{
    if (const QStringList* bunky = PevneBunky(&ClassInfo()))
        VytvorVlastnostiSJmeny(*bunky);
    else
        inherited::VytvorVlastnosti();
}

// Reads the fields directly instead of calling the getters, so asking creates no lists. A removed
// list that was never made, or that is empty, does not count.
bool TLesniPrvek::GetMaSmazany()
{
    std::vector<TMistoSeznamu> mista;
    MistaSeznamu(mista);
    for (const TMistoSeznamu& misto : mista)
        if (TLesniMnozina* seznam = misto.Pole->Get(); misto.Smazane && seznam && seznam->Count() > 0)
            return true;
    return false;
}

// The static_cast here and in the owner functions below relies on the search being made for
// exactly the class that is cast to. Without such an owner the result is nullptr, which callers
// have to expect.
TPorost* TLesniPrvek::OwnerPorost() { return static_cast<TPorost*>(NajdiVlastnikaTridy(&TPorost::StaticClass())); }
TPorostniSkupina* TLesniPrvek::OwnerPorostniSkupina()
{
    return static_cast<TPorostniSkupina*>(NajdiVlastnikaTridy(&TPorostniSkupina::StaticClass()));
}
TDilec* TLesniPrvek::OwnerDilec() { return static_cast<TDilec*>(NajdiVlastnikaTridy(&TDilec::StaticClass())); }
TOddeleni* TLesniPrvek::OwnerOddeleni()
{
    return static_cast<TOddeleni*>(NajdiVlastnikaTridy(&TOddeleni::StaticClass()));
}
TLHC* TLesniPrvek::OwnerLHC() { return static_cast<TLHC*>(NajdiVlastnikaTridy(&TLHC::StaticClass())); }

// TLesniPlosnyPrvek

TNasobny_VlastnikMN* TLesniPlosnyPrvek::GetCISLO_TELmn() { return Seznam<TNasobny_VlastnikMN>(cisloTel_); }
// This list and the next two differ only in name, so the text must equal the one in MistaSeznamu
// below; a slip would leave a loaded list without its place.
TNasobny_LongIntMN* TLesniPlosnyPrvek::GetEVL_KODmn()
{
    return Seznam<TNasobny_LongIntMN>(evl_, QStringLiteral("EVL_KODmn"));
}
TNasobny_LongIntMN* TLesniPlosnyPrvek::GetNPP_KODmn()
{
    return Seznam<TNasobny_LongIntMN>(npp_, QStringLiteral("NPP_KODmn"));
}
TNasobny_LongIntMN* TLesniPlosnyPrvek::GetNPR_KODmn()
{
    return Seznam<TNasobny_LongIntMN>(npr_, QStringLiteral("NPR_KODmn"));
}
// Collects only the lists that exist, in the order EVL, NPP, NPR, and creates none, which also
// lets it be const. The result can be empty, and a position in it does not tell which list it is.
std::vector<TNasobny_LongIntMN*> TLesniPlosnyPrvek::SeznamyKoduOchrany() const
{
    std::vector<TNasobny_LongIntMN*> seznamy;
    for (const framework::TWeakRef<TLesniMnozina>* pole : {&evl_, &npp_, &npr_})
        if (auto* seznam = SeznamKdyzJe<TNasobny_LongIntMN>(*pole))
            seznamy.push_back(seznam);
    return seznamy;
}

void TLesniPlosnyPrvek::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    // The inherited places must be added as well, otherwise the category, status and removed lists
    // of the base class would no longer be recognised for area elements.
    inherited::MistaSeznamu(mista);
    mista.push_back({&cisloTel_, &TNasobny_VlastnikMN::StaticClass(), {}, false});
    mista.push_back({&evl_, &TNasobny_LongIntMN::StaticClass(), QStringLiteral("EVL_KODmn"), false});
    mista.push_back({&npp_, &TNasobny_LongIntMN::StaticClass(), QStringLiteral("NPP_KODmn"), false});
    mista.push_back({&npr_, &TNasobny_LongIntMN::StaticClass(), QStringLiteral("NPR_KODmn"), false});
}

// TLesniPlosnyNeporostniPrvek

TCastParcelyMN* TLesniPlosnyNeporostniPrvek::GetCastParcelyMN() { return Seznam<TCastParcelyMN>(castParcely_); }

TElement* TLesniPlosnyNeporostniPrvek::AktualniCastParcelyVzdyN()
{
    // Goes through the getter, not the field, so it does not depend on the parcel list having been
    // fetched before.
    return GetCastParcelyMN()->GetCastParcelyVzdyN();
}

void TLesniPlosnyNeporostniPrvek::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    inherited::MistaSeznamu(mista);
    // The class occurs once among the places, so it needs no name to be told apart.
    mista.push_back({&castParcely_, &TCastParcelyMN::StaticClass(), {}, false});
}

} // namespace forest
