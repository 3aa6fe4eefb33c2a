/*
 * Describes the properties of the unit, compartment, subcompartment and stand, and links these
 * levels through sets of children. A property is bound to a field, or declared with a topic under
 * which its reader or writer is installed elsewhere, as the POR_TEXT ones are in texts.cpp. Each
 * level remembers its sets in weak references, which the getters use and MistaSeznamu lists
 * together with the class and name of the set. The chains of the unit start at its compartment set
 * and go down one level per call, handing the mode along and ending with nullptr as soon as a
 * level gives none.
 */
#include "forest/model/unittree.h"

#include "forest/base/standlookup.h"

#include "forest/model/landrows.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/interaction.h"

#include <exception>

namespace forest {

using framework::TElement;

    qint32 LHC_KOD = 0;
    qint32 LHC_KOD_ID = 0;
    qint32 ETAT_TO = 0;
    qint32 ETAT_TV = 0;
    qint32 ETAT = 0;
    qint32 ETAT_TVYB = 0;
    qint32 TEZ_PROC = 0;
    qint32 NOR_PAS = 0;
    qint32 LHC_PN_PRO = 0;
    qint32 LHC_IND = 0;
    qint32 LHC_IND_TV = 0;
    qint32 LHC_IND_TO = 0;
    qint32 LHC_MAX = 0;
VARDO_DESCRIBE(TLHC)
{
    TPropertyTable t(c);
    t.Integer("LHC_KOD", &Self::LHC_KOD);
    t.Integer("LHC_KOD_ID", &Self::LHC_KOD_ID);
    t.String("LHC_NAZ", &Self::LHC_NAZ);
    t.String("LHP_OD", &Self::LHP_OD);
    t.String("LHP_DO", &Self::LHP_DO);
    // The LHO names share the LHP fields, so a write through either name changes both. The alias
    // gives the name of the property that the field belongs to.
    t.String("LHO_OD", &Self::LHP_OD).Alias("LHP_OD");
    t.String("LHO_DO", &Self::LHP_DO).Alias("LHP_DO");
    t.String("PUVOD_DAT", &Self::PUVOD_DAT);
    t.Integer("ETAT_TO", &Self::ETAT_TO);
    t.Integer("ETAT_TV", &Self::ETAT_TV);
    t.Integer("ETAT", &Self::ETAT);
    t.Integer("ETAT_TVYB", &Self::ETAT_TVYB);
    t.String("LHP_Z_OD", &Self::LHP_Z_OD);
    t.String("LHP_Z_DO", &Self::LHP_Z_DO);
    t.String("LHP_Z_Zevlo", &Self::LHP_Z_Zevlo);
    t.String("LHP_Zevlo", &Self::LHP_Zevlo);
    t.String("LHP_LIC", &Self::LHP_LIC);
    t.String("LHP_Z_LIC", &Self::LHP_Z_LIC);
    t.String("LHO_Z_OD", &Self::LHP_Z_OD).Alias("LHP_Z_OD");
    t.String("LHO_Z_DO", &Self::LHP_Z_DO).Alias("LHP_Z_DO");
    t.String("LHO_Z_Zevlo", &Self::LHP_Z_Zevlo).Alias("LHP_Z_Zevlo");
    t.String("LHO_Zevlo", &Self::LHP_Zevlo).Alias("LHP_Zevlo");
    t.String("LHO_LIC", &Self::LHP_LIC).Alias("LHP_LIC");
    t.String("LHO_Z_LIC", &Self::LHP_Z_LIC).Alias("LHP_Z_LIC");
    t.Double("MVYCH_DO40", &Self::MVYCH_DO40);
    t.Double("VYCH_DO40", &Self::VYCH_DO40);
    t.Integer("TEZ_PROC", &Self::TEZ_PROC);
    t.Integer("NOR_PAS", &Self::NOR_PAS);
    t.Integer("LHC_PN_PRO", &Self::LHC_PN_PRO);
    t.Integer("LHC_IND", &Self::LHC_IND);
    t.Integer("LHC_IND_TV", &Self::LHC_IND_TV);
    t.Integer("LHC_IND_TO", &Self::LHC_IND_TO);
    t.Integer("LHC_MAX", &Self::LHC_MAX);
    t.Integer("LHP_NEZDAR", &Self::LHP_NEZDAR);
    t.Integer("LHO_NEZDAR", &Self::LHP_NEZDAR).Alias("LHP_NEZDAR");
    t.Boolean("VerzeProPark1", &Self::VerzeProPark1);
    t.Boolean("VypMzdDleKestriny1", &Self::VypMzdDleKestriny1);
    t.Boolean("VerzeProVelbor", &Self::VerzeProVelbor);
    t.Boolean("VerzeProMirtal", &Self::VerzeProMirtal);
    t.Boolean("ExportProGMB", &Self::ExportProGMB);
    t.Boolean("VerzeProKravnik1", &Self::VerzeProKravnik1);
    t.Boolean("MzdNezavisleNaHS", &Self::MzdNezavisleNaHS);
    // The XML forms of these three numbers have accessors of their own but name the plain property
    // and field they write, so there is no second copy to keep in step.
    t.Integer("LHC_KOD_XML", RW, "accessors").Writes("LHC_KOD", &Self::LHC_KOD);
    t.Integer("ETAT_TO_XML", RW, "accessors").Writes("ETAT_TO", &Self::ETAT_TO);
    t.Integer("ETAT_TV_XML", RW, "accessors").Writes("ETAT_TV", &Self::ETAT_TV);
    t.String("MVYCH_DO40_XML", RW, "accessors");
    t.String("VYCH_DO40_XML", RW, "accessors");
    // These properties go through accessors, and the Stored field holds their raw value. Code that
    // uses the field directly bypasses the accessors.
    t.String("KU_DATUM", RW, "accessors").StoredIn(&Self::StoredKU_DATUM);
    t.String("LHO", RW, "accessors").StoredIn(&Self::StoredLHO);
    t.String("KREB_KOD", RW, "forms").StoredIn(&Self::StoredKREB_KOD);
}

    qint32 ODD = 0;
VARDO_DESCRIBE(TOddeleni)
{
    TPropertyTable t(c);
    // Writes go through SetODD, because the name of the compartment has to follow its number. The
    // same holds for DIL and POR below, with their own setters.
    t.Integer("ODD", &Self::ODD, &Self::SetODD).SetBy("accessors");
    t.Integer("ODD_ID", &Self::ODD_ID);
    t.Boolean("Ulozeno", &Self::Ulozeno);
    t.Integer("OwnerLHC_KOD", R, "accessors");
    t.String("OwnerLHC_NAZ", R, "accessors");
    t.Object("DilecMN", &Self::DilecMN).Topic("sets");
    t.Object("SmazanyDilecMN", &Self::SmazanyDilecMN).Topic("sets");
    t.Object("Dilec", &Self::Dilec).Topic("sets");
    t.Integer("PocetPlosnychPrvku", R, "book");
}

VARDO_DESCRIBE(TDilec)
{
    TPropertyTable t(c);
    t.String("DIL", &Self::DIL, &Self::SetDIL).SetBy("accessors");
    t.String("CeleOznaceni", R, "designations");
    t.String("CeleOznaceniKratce", R, "designations");
    t.Integer("PocetPlosnychPrvku", R, "book");
}

    qint32 KAT_SPEC = 0;
    qint32 Cil_HS = 0;
    qint32 MAJ_KOD = 0;
    qint32 MAJ_DRUH = 0;
    qint32 HIST_LHC = 0;
    qint32 DRUH_UZIV_ST = 0;
    qint32 PoradiAktualnihoKatastruZeSkupin = 0;
VARDO_DESCRIBE(TPorost)
{
    TPropertyTable t(c);
    t.String("POR", &Self::POR, &Self::SetPOR).SetBy("accessors");
    t.Integer("KAT_SPEC", &Self::KAT_SPEC);
    t.Integer("Cil_HS", &Self::Cil_HS);
    t.Integer("MAJ_KOD", &Self::MAJ_KOD);
    t.Integer("MAJ_DRUH", &Self::MAJ_DRUH);
    t.String("SDR_POR", &Self::SDR_POR);
    t.String("DRUH_POZ", &Self::DRUH_POZ);
    t.String("OLH_98n", &Self::OLH_98n).Alias("OLH_98").Stored();
    t.String("HIST_ROZD", &Self::HIST_ROZD);
    t.Integer("HIST_LHC", &Self::HIST_LHC);
    t.String("HIST_LHPOD", &Self::HIST_LHPOD);
    t.String("KATEG_ST", &Self::KATEG_ST);
    t.Integer("DRUH_UZIV_ST", &Self::DRUH_UZIV_ST);
    t.String("TER_SK_POR_ST", &Self::TER_SK_POR_ST);
    t.Integer("PoradiAktualnihoKatastruZeSkupin", &Self::PoradiAktualnihoKatastruZeSkupin);
    t.String("ZONACE", &Self::ZONACE);
    // PODZONA and ZONACE are two names of one field, and so are EVCISLO_ZONY and CISLO_ZONY below;
    // writing one changes what the other reads.
    t.String("PODZONA", &Self::ZONACE).Alias("ZONACE");
    t.Integer("CISLO_ZONY", &Self::CISLO_ZONY);
    t.Integer("EVCISLO_ZONY", &Self::CISLO_ZONY).Alias("CISLO_ZONY");
    t.String("PAS_OHR", RW, "accessors").Stored();
    // Writes into the same stored field as PAS_OHR, so the XML form and the plain form cannot
    // drift apart.
    t.String("PAS_OHR_XML", RW, "accessors").Writes("PAS_OHR", &Self::StoredPAS_OHR);
    // The reader belongs to the "accessors" topic but the writer to "codes", so both topics are
    // needed before the property works in both directions.
    t.String("LES_OBL", RW, "accessors").WriterTopic("codes").Stored();
    t.String("LES_PODOBL", RW, "accessors").WriterTopic("codes").Stored();
    t.String("LES_PODOBL_XML", RW, "accessors").WriterTopic("codes");
    t.String("LES_OBL_XML", RW, "accessors").WriterTopic("codes");
    t.String("ZVL_STATUT", RW, "accessors");
    t.String("ZVL_STATUT_XML", RW, "accessors");
    t.String("ZVL_STATUTLom", R, "accessors");
    t.String("ZVL_STATUT2", RW, "accessors");
    t.String("ZVL_STATUT3", RW, "accessors");
    t.String("ZVL_ST_Pridej", W, "accessors");
    t.String("OLH", R, "accessors");
    t.String("OLH_XML", RW, "accessors");
    t.Integer("PocetSkupinBezlaJPaOst", R, "accessors");
    t.Integer("NejvyssiPocetzBzlJPOst", R, "accessors");
    t.String("VLASTNIK", RW, "accessors");
    t.String("MAJ_NAZ", R, "codes");
    t.String("MAJ_NAZ_xml", RW, "codes");
    t.String("MAJ_DR_NAZ", R, "codes");
    t.String("OLH_98", RW, "codes");
    t.Integer("PocetKatastruZeSkupin", R, "codes");
    t.String("PAS_OHR_nazev", R, "codes");
    t.String("SDR_POR_nazev", R, "codes");
    t.String("OlH_DleTb_Majetky", R, "codes");
    t.String("OLH_99", R, "names+owners+texts+derived+corrections");
    t.String("OLH_LIC", RW, "names+owners+texts+derived+corrections").StoredIn(&Self::StoredOLH_LIC);
    // InstallTexts supplies the reader of this property and of the four POR_TEXT ones after it,
    // plus writers for POR_TEXT_Vse and POR_TEXT_Xml. The handlers are matched by name, so a
    // renamed property has to be renamed there as well.
    t.Object<framework::TStringList>("POR_TEXT", R, "names+owners+texts+derived+corrections");
    t.String("POR_TEXT_1Radek", R, "names+owners+texts+derived+corrections");
    t.String("POR_TEXT_Vse", RW, "names+owners+texts+derived+corrections").Stored();
    t.String("POR_TEXT_Xml", RW, "names+owners+texts+derived+corrections");
    t.String("POR_TEXT_Vse_BezZavin", R, "names+owners+texts+derived+corrections");
    t.String("HlavniKATEGORIE", R, "names+owners+texts+derived+corrections");
    t.String("HlavniZVL_STATUT", R, "names+owners+texts+derived+corrections");
    t.String("CisHlKATEG", R, "names+owners+texts+derived+corrections");
    t.String("ORG_UROVEN1", RW, "names+owners+texts+derived+corrections");
    t.String("ORG_UROVEN2", RW, "names+owners+texts+derived+corrections");
    t.String("ORG_UROVEN3", RW, "names+owners+texts+derived+corrections");
    t.String("ORG_UROVEN1_nazev", R, "names+owners+texts+derived+corrections");
    t.String("ORG_UROVEN2_nazev", R, "names+owners+texts+derived+corrections");
    t.String("ORG_UROVEN3_nazev", R, "names+owners+texts+derived+corrections");
    t.String("ORG_UROVEN", RW, "names+owners+texts+derived+corrections");
    t.String("OLH_nazev", R, "names+owners+texts+derived+corrections");
    t.String("DRUH_POZ_nazev", R, "names+owners+texts+derived+corrections");
    t.String("LES_OBL_nazev", R, "names+owners+texts+derived+corrections");
    t.String("LES_PODOBL_nazev", R, "names+owners+texts+derived+corrections");
    t.String("CeleOznaceni", R, "designations");
    t.String("CeleOznaceniKratce", R, "designations");
    t.String("ZVL_STATUT_nazev", R, "categories");
    t.String("KategorieVcetnePrekryvu_zTabulkyPorostu", R, "categories");
    t.String("ZvlStVcetnePrekryvu_zTabulkyPorostu", R, "categories");
    t.String("Texty_Z_KategPor", R, "categories");
    t.Double("POR_V", R, "areas");
    t.Double("POR_P", R, "areas");
    t.Double("PlochaPorostuABezlesi", R, "book");
    t.Double("ZbytekPlochyPUPFL", R, "book");
    t.Integer("PocetPlosnychPrvku", R, "book");
    t.String("TextChkoNp", R, "book");
    t.String("TextMaloplosna", R, "book");
    t.String("TextNatura", R, "book");
    t.Integer("PocetRadkuOchrPrir", R, "book");
}

// The four derived classes declare no properties of their own; they exist as separate classes so
// that they can be created under these names.
VARDO_DESCRIBE(TLHCMoje) {}
VARDO_DESCRIBE(TOddeleniMoje) {}
VARDO_DESCRIBE(TDilecMoje) {}
VARDO_DESCRIBE(TPorostMoje) {}

namespace {
// The current member of a level in the mode of the chain; nullptr for a missing level.
template <class X>
X* Clen(TLesniMnozina* seznam, TRezimAktualniho rezim)
{
    // A missing list counts as a missing level, which lets a chain pass on the result of a getter
    // such as DilecMN without testing it first.
    if (!seznam)
        return nullptr;
    switch (rezim) {
    case TRezimAktualniho::Vzdy:
        // The dynamic cast turns a current member of another class into nullptr, so the chain ends
        // there instead of going on with a wrong type.
        return dynamic_cast<X*>(seznam->AktualniPrvekVzdy());
    case TRezimAktualniho::VzdyN:
        return dynamic_cast<X*>(seznam->AktualniPrvekVzdyN());
    case TRezimAktualniho::KdyzJe:
        return dynamic_cast<X*>(seznam->AktualniPrvekKdyzJe());
    }
    // Each of the three modes returns inside the switch; only a value outside the enumeration gets
    // here.
    return nullptr;
}
} // namespace

// TLHC

TOddeleniMN* TLHC::GetOddeleniMN()
{
    // An existing set is returned as it is, so the one-member setting below is made once, when the
    // set is created.
    if (auto* seznam = SeznamKdyzJe<TOddeleniMN>(oddeleni_))
        return seznam;
    auto* seznam = new TOddeleniMN();
    // Set before the list is attached to the unit, so the list is never reachable without the
    // one-member rule.
    seznam->SetNechavatJenJedenPrvek(true);
    // The unchecked cast relies on oddeleni_ being filled with a TOddeleniMN only. The empty last
    // argument agrees with the empty name given for this slot in MistaSeznamu.
    return static_cast<TOddeleniMN*>(VytvorSeznam(oddeleni_, seznam, {}));
}

TOddeleni* TLHC::GetOddeleni() { return GetOddeleniMN()->GetOddeleni(); }

void TLHC::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    // The slots of the base class come first, then those of this class; leaving out this call
    // would drop the inherited ones from the list.
    inherited::MistaSeznamu(mista);
    mista.push_back({&oddeleni_, &TOddeleniMN::StaticClass(), {}, false});
}

// GetOddeleniMN makes the set when there is none, so even the KdyzJe mode can create an empty set,
// though not a compartment.
TOddeleni* TLHC::AktualniOddeleni(TRezimAktualniho rezim) { return Clen<TOddeleni>(GetOddeleniMN(), rezim); }

// The compartment is taken in the mode `nad` and only the subcompartment in `posledni`, which is
// how the two modes can differ.
TDilec* TLHC::AktualniDilec(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TOddeleni* oddeleni = AktualniOddeleni(nad);
    return oddeleni ? Clen<TDilec>(oddeleni->DilecMN(), posledni) : nullptr;
}

TPorost* TLHC::AktualniPorost(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    // The subcompartment is an upper level here, so `nad` is passed for both arguments; `posledni`
    // is kept for the stand. The longer chains below repeat this pattern.
    TDilec* dilec = AktualniDilec(nad, nad);
    return dilec ? Clen<TPorost>(dilec->GetPorostMN(), posledni) : nullptr;
}

TPorostniSkupina* TLHC::AktualniPorostniSkupina(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TPorost* porost = AktualniPorost(nad, nad);
    // A nullptr from the chain above is passed on, so with KdyzJe a unit without a current stand
    // gives no group and the group set is not asked for.
    return porost ? Clen<TPorostniSkupina>(porost->GetPorostniSkupinaMN(), posledni) : nullptr;
}

TEtaz* TLHC::AktualniEtaz(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TPorostniSkupina* skupina = AktualniPorostniSkupina(nad, nad);
    return skupina ? Clen<TEtaz>(skupina->GetEtazMN(), posledni) : nullptr;
}

// AktualniDrevinaVzdyN calls this with Vzdy and VzdyN. AktualniEtaz then gets Vzdy twice, as does
// every chain above it, so all upper levels are made where missing and VzdyN reaches only the set
// from GetDrevinaMN.
TDrevina* TLHC::AktualniDrevina(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TEtaz* etaz = AktualniEtaz(nad, nad);
    return etaz ? Clen<TDrevina>(etaz->GetDrevinaMN(), posledni) : nullptr;
}

// The deepest chain: compartment, subcompartment, stand, group, TEtaz, TDrevina and then the
// TPoskozeni member, seven levels below the unit.
TPoskozeni* TLHC::AktualniPoskozeni(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TDrevina* drevina = AktualniDrevina(nad, nad);
    return drevina ? Clen<TPoskozeni>(drevina->PoskozeniMN(), posledni) : nullptr;
}

// Branches off at the TEtaz level beside AktualniDrevina, so it neither needs nor creates a
// TDrevina.
TZalesneni* TLHC::AktualniZalesneni(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TEtaz* etaz = AktualniEtaz(nad, nad);
    return etaz ? Clen<TZalesneni>(etaz->GetZalesneniMN(), posledni) : nullptr;
}

// Exists in the Vzdy mode only, so a call can create members on every level down to this row. The
// row is returned as a plain TElement, leaving its exact class to the caller.
TElement* TLHC::AktualniRadekLHEvidenceVzdy()
{
    TEtaz* etaz = AktualniEtazVzdy();
    return etaz ? Clen<TElement>(etaz->GetRadkyLHEvidence(), Vzdy) : nullptr;
}

// Starts from the current stand and not from a group, so no group is created on the way.
TZvlSt* TLHC::AktualniZvlStVzdy()
{
    TPorost* porost = AktualniPorostVzdy();
    return porost ? Clen<TZvlSt>(porost->GetZvlStMN(), Vzdy) : nullptr;
}

// This chain and the next two hang on the stand beside the groups and differ only in the set they
// take the last member from.
TBezlesi* TLHC::AktualniBezlesi(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TPorost* porost = AktualniPorost(nad, nad);
    return porost ? Clen<TBezlesi>(porost->GetBezlesiMN(), posledni) : nullptr;
}

TJinyPozemek* TLHC::AktualniJinyPozemek(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TPorost* porost = AktualniPorost(nad, nad);
    return porost ? Clen<TJinyPozemek>(porost->GetJinyPozemekMN(), posledni) : nullptr;
}

TOstatni* TLHC::AktualniOstatni(TRezimAktualniho nad, TRezimAktualniho posledni)
{
    TPorost* porost = AktualniPorost(nad, nad);
    return porost ? Clen<TOstatni>(porost->GetOstatniMN(), posledni) : nullptr;
}

// TOddeleni

TLHC::TLHC() { VypMzdDleKestriny1 = true; }

TOddeleni::TOddeleni() { SetPuvodni_oznaceni(QStringLiteral("-1")); }

void TOddeleni::SetODD(qint32 cislo)
{
    // The number is stored first and the rename follows. Assigning ODD directly would leave the
    // old name in the set: SetODD(12) passes "12" for the name, the bare field does not.
    ODD = cislo;
    PrejmenujDleOznaceni(this, QString::number(cislo));
}

TDilecMN* TOddeleni::DilecMN()
{
    // The step reached is named in the message when making the set fails.
    QString krok = QStringLiteral("1");
    try {
        // Only the first call, or one after the set is gone and the weak reference is empty,
        // builds a set; other calls go straight to step 5.
        if (!dilce_.Get()) {
            krok = QStringLiteral("2");
            // Until release() below, `novy` owns the set, so an exception before that point frees
            // it.
            framework::TOwned<TDilecMN> novy(new TDilecMN());
            krok = QStringLiteral("3");
            dilce_ = novy.get();
            // Hands the set over to this compartment's chain of elements. dilce_ is only a weak
            // reference and would not keep the set alive by itself.
            SetNextElement(novy.release());
            krok = QStringLiteral("4");
        }
        krok = QStringLiteral("5");
        auto* seznam = static_cast<TDilecMN*>(dilce_.Get());
        krok = QStringLiteral("6");
        return seznam;
    } catch (const std::exception&) {
        // The number is the last step begun: "2" means that the constructor of the set failed, "3"
        // that linking it in did. Exceptions not derived from std::exception pass through to the
        // caller.
        platform::Ui().Error(QStringLiteral("Chyba v dílecMN \"") + krok + QLatin1Char('"'));
        return nullptr;
    }
}

// The removed subcompartments are held in a set of the same class as the live ones, so the name is
// what tells the two apart.
TDilecMN* TOddeleni::SmazanyDilecMN() { return Seznam<TDilecMN>(smazaneDilce_, QStringLiteral("SmazanyDilecMN")); }

TDilec* TOddeleni::Dilec()
{
    TDilecMN* dilce = DilecMN();
    // DilecMN gives nullptr after a reported failure, so the set is tested before use.
    return dilce ? dilce->GetDilec() : nullptr;
}

TDilec* TOddeleni::DilecJmenem(const QString& klic)
{
    // The lookup returns a general member; the cast gives nullptr both when nothing was found and
    // when the member is not a TDilec.
    return dynamic_cast<TDilec*>(forest::PrvekJmenem(DilecMN(), klic));
}

TPorost* TDilec::PorostJmenem(const QString& name)
{
    return dynamic_cast<TPorost*>(forest::PrvekJmenem(GetPorostMN(), name));
}

void TOddeleni::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    inherited::MistaSeznamu(mista);
    mista.push_back({&dilce_, &TDilecMN::StaticClass(), {}, false});
    // The name must stay the same as the one SmazanyDilecMN passes. The last value is true for the
    // sets of removed rows and false for the live ones, here and in the lists of the other levels.
    mista.push_back({&smazaneDilce_, &TDilecMN::StaticClass(), QStringLiteral("SmazanyDilecMN"), true});
}

// TDilec

void TDilec::SetDIL(const QString& dil)
{
    DIL = dil;
    // The prefix "DIL" is passed explicitly, while SetODD leaves that argument to its default.
    PrejmenujDleOznaceni(this, dil, QStringLiteral("DIL"));
}

TPorostMN* TDilec::GetPorostMN() { return Seznam<TPorostMN>(porosty_); }
TPorost* TDilec::GetPorost() { return GetPorostMN()->GetPorost(); }
TPorostMN* TDilec::GetSmazanyPorostMN() { return Seznam<TPorostMN>(smazanePorosty_, QStringLiteral("SmazanyPorostMN")); }

void TDilec::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    inherited::MistaSeznamu(mista);
    mista.push_back({&porosty_, &TPorostMN::StaticClass(), {}, false});
    mista.push_back({&smazanePorosty_, &TPorostMN::StaticClass(), QStringLiteral("SmazanyPorostMN"), true});
}

// TPorost

void TPorost::SetPOR(const QString& por)
{
    // A blank designation leaves both POR and the name in the set as they were. Trimming serves
    // this test only: " 5 " is accepted and stored with its spaces.
    if (por.trimmed().isEmpty())
        return;
    POR = por;
    PrejmenujDleOznaceni(this, por, QStringLiteral("POR"));
}

// The four live sets of a stand differ in class and need no name. Each has a counterpart for
// removed rows below, which has the same class and therefore a name.
TPorostniSkupinaMN* TPorost::GetPorostniSkupinaMN() { return Seznam<TPorostniSkupinaMN>(skupiny_); }
TBezlesiMN* TPorost::GetBezlesiMN() { return Seznam<TBezlesiMN>(bezlesi_); }
TOstatniMN* TPorost::GetOstatniMN() { return Seznam<TOstatniMN>(ostatni_); }
TJinyPozemekMN* TPorost::GetJinyPozemekMN() { return Seznam<TJinyPozemekMN>(jinePozemky_); }
// Takes the group by way of the set getter, so it works on the same set as the chains and the
// callers of GetPorostniSkupinaMN. The three getters below do the same for their sets.
TPorostniSkupina* TPorost::GetPorostniSkupina() { return GetPorostniSkupinaMN()->GetPorostniSkupina(); }
TBezlesi* TPorost::GetBezlesi() { return GetBezlesiMN()->GetBezlesi(); }
TOstatni* TPorost::GetOstatni() { return GetOstatniMN()->GetOstatni(); }
TJinyPozemek* TPorost::GetJinyPozemek() { return GetJinyPozemekMN()->GetJinyPozemek(); }
TPorostniSkupinaMN* TPorost::GetSmazanyPorostniSkupinaMN()
{
    return Seznam<TPorostniSkupinaMN>(smazaneSkupiny_, QStringLiteral("SmazanyPorostniSkupinaMN"));
}
TBezlesiMN* TPorost::GetSmazanyBezlesiMN() { return Seznam<TBezlesiMN>(smazaneBezlesi_, QStringLiteral("SmazanyBezlesiMN")); }
TOstatniMN* TPorost::GetSmazanyOstatniMN() { return Seznam<TOstatniMN>(smazaneOstatni_, QStringLiteral("SmazanyOstatniMN")); }
TJinyPozemekMN* TPorost::GetSmazanyJinyPozemekMN()
{
    return Seznam<TJinyPozemekMN>(smazaneJinePozemky_, QStringLiteral("SmazanyJinyPozemekMN"));
}

void TPorost::MistaSeznamu(std::vector<TMistoSeznamu>& mista)
{
    inherited::MistaSeznamu(mista);
    // Eight slots, four live and four for removed rows, in matching order. A set added to the
    // stand needs its getter and its entry here, with the same class and name in both.
    mista.push_back({&skupiny_, &TPorostniSkupinaMN::StaticClass(), {}, false});
    mista.push_back({&bezlesi_, &TBezlesiMN::StaticClass(), {}, false});
    mista.push_back({&ostatni_, &TOstatniMN::StaticClass(), {}, false});
    mista.push_back({&jinePozemky_, &TJinyPozemekMN::StaticClass(), {}, false});
    mista.push_back({&smazaneSkupiny_, &TPorostniSkupinaMN::StaticClass(), QStringLiteral("SmazanyPorostniSkupinaMN"), true});
    mista.push_back({&smazaneBezlesi_, &TBezlesiMN::StaticClass(), QStringLiteral("SmazanyBezlesiMN"), true});
    mista.push_back({&smazaneOstatni_, &TOstatniMN::StaticClass(), QStringLiteral("SmazanyOstatniMN"), true});
    mista.push_back({&smazaneJinePozemky_, &TJinyPozemekMN::StaticClass(), QStringLiteral("SmazanyJinyPozemekMN"), true});
}

} // namespace forest
