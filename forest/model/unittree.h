#pragma once
// The upper levels of the entity tree: the unit (LHC), its compartments,
// subcompartments and stands. The unit keeps one compartment at a time; the
// current-element chains walk from the unit down through the current
// element of every level.
#include "forest/model/entitybase.h"
#include "framework/kernel/stringlist.h"

namespace forest {

class TBezlesi;
class TBezlesiMN;
class TDilecMN;
class TDrevina;
class TEtaz;
class TJinyPozemek;
class TJinyPozemekMN;
class TOddeleniMN;
class TOstatni;
class TOstatniMN;
class TPorostMN;
class TPorostniSkupinaMN;
class TPoskozeni;
class TZalesneni;
class TZvlSt;

// How a chain takes the current element of a level: "Vzdy" makes a member
// named "Vzdy" current (creating it) where a level has none; "VzdyN" takes
// the first member (or creates one) at the last level only; "KdyzJe" takes
// what is there and stops with nullptr at an empty level.
enum class TRezimAktualniho { Vzdy, VzdyN, KdyzJe };

class TLHC : public TLesniSlozenyPrvek {
    VARDO_CLASS(TLHC, TLesniSlozenyPrvek)
public:
    // The felling-percentage table follows the stocking from the start.
    TLHC();

    qint32 LHC_KOD = 0;
    qint32 LHC_KOD_ID = 0;
    QString LHC_NAZ;
    QString LHP_OD;
    QString LHP_DO;
    QString PUVOD_DAT;
    qint32 ETAT_TO = 0;
    qint32 ETAT_TV = 0;
    qint32 ETAT = 0;
    qint32 ETAT_TVYB = 0;
    QString LHP_Z_OD;
    QString LHP_Z_DO;
    QString LHP_Z_Zevlo;
    QString LHP_Zevlo;
    QString LHP_LIC;
    QString LHP_Z_LIC;
    double MVYCH_DO40 = 0;
    double VYCH_DO40 = 0;
    qint32 TEZ_PROC = 0;
    qint32 NOR_PAS = 0;
    qint32 LHC_PN_PRO = 0;
    qint32 LHC_IND = 0;
    qint32 LHC_IND_TV = 0;
    qint32 LHC_IND_TO = 0;
    qint32 LHC_MAX = 0;
    qint32 LHP_NEZDAR = 0;
    bool VerzeProPark1 = false;
    bool VypMzdDleKestriny1 = false;
    bool VerzeProVelbor = false;
    bool VerzeProMirtal = false;
    bool ExportProGMB = false;
    // The cadastre date and the unit-plan flag ("A" or "N") as written.
    QString StoredKU_DATUM;
    QString StoredLHO;
    bool VerzeProKravnik1 = false;
    bool MzdNezavisleNaHS = false;

    // The unit's code as stored (read as KREB_KOD).
    QString StoredKREB_KOD;

    // The compartments; adding one frees the one before.
    TOddeleniMN* GetOddeleniMN();
    TOddeleni* GetOddeleni();

    // Current-element chains.
    TOddeleni* AktualniOddeleniVzdy() { return AktualniOddeleni(TRezimAktualniho::Vzdy); }
    TOddeleni* AktualniOddeleniKdyzJe() { return AktualniOddeleni(TRezimAktualniho::KdyzJe); }
    TDilec* AktualniDilecVzdy() { return AktualniDilec(Vzdy, Vzdy); }
    TDilec* AktualniDilecKdyzJe() { return AktualniDilec(KdyzJe, KdyzJe); }
    TPorost* AktualniPorostVzdy() { return AktualniPorost(Vzdy, Vzdy); }
    TPorost* AktualniPorostKdyzJe() { return AktualniPorost(KdyzJe, KdyzJe); }
    TPorostniSkupina* AktualniPorostniSkupinaVzdy() { return AktualniPorostniSkupina(Vzdy, Vzdy); }
    TPorostniSkupina* AktualniPorostniSkupinaKdyzJe() { return AktualniPorostniSkupina(KdyzJe, KdyzJe); }
    TEtaz* AktualniEtazVzdy() { return AktualniEtaz(Vzdy, Vzdy); }
    TEtaz* AktualniEtazKdyzJe() { return AktualniEtaz(KdyzJe, KdyzJe); }
    TDrevina* AktualniDrevinaVzdy() { return AktualniDrevina(Vzdy, Vzdy); }
    TDrevina* AktualniDrevinaVzdyN() { return AktualniDrevina(Vzdy, VzdyN); }
    TDrevina* AktualniDrevinaKdyzJe() { return AktualniDrevina(KdyzJe, KdyzJe); }
    TPoskozeni* AktualniPoskozeniVzdy() { return AktualniPoskozeni(Vzdy, Vzdy); }
    TPoskozeni* AktualniPoskozeniKdyzJe() { return AktualniPoskozeni(KdyzJe, KdyzJe); }
    TZalesneni* AktualniZalesneniVzdy() { return AktualniZalesneni(Vzdy, Vzdy); }
    TZalesneni* AktualniZalesneniVzdyN() { return AktualniZalesneni(Vzdy, VzdyN); }
    TZalesneni* AktualniZalesneniKdyzJe() { return AktualniZalesneni(KdyzJe, KdyzJe); }
    framework::TElement* AktualniRadekLHEvidenceVzdy();
    TZvlSt* AktualniZvlStVzdy();
    TBezlesi* AktualniBezlesiVzdy() { return AktualniBezlesi(Vzdy, Vzdy); }
    TBezlesi* AktualniBezlesiKdyzJe() { return AktualniBezlesi(KdyzJe, KdyzJe); }
    TJinyPozemek* AktualniJinyPozemekVzdy() { return AktualniJinyPozemek(Vzdy, Vzdy); }
    TJinyPozemek* AktualniJinyPozemekKdyzJe() { return AktualniJinyPozemek(KdyzJe, KdyzJe); }
    TOstatni* AktualniOstatniVzdy() { return AktualniOstatni(Vzdy, Vzdy); }
    TOstatni* AktualniOstatniKdyzJe() { return AktualniOstatni(KdyzJe, KdyzJe); }

    // A chain with the mode of the levels above the last and of the last.
    TOddeleni* AktualniOddeleni(TRezimAktualniho rezim);
    TDilec* AktualniDilec(TRezimAktualniho nad, TRezimAktualniho posledni);
    TPorost* AktualniPorost(TRezimAktualniho nad, TRezimAktualniho posledni);
    TPorostniSkupina* AktualniPorostniSkupina(TRezimAktualniho nad, TRezimAktualniho posledni);
    TEtaz* AktualniEtaz(TRezimAktualniho nad, TRezimAktualniho posledni);
    TDrevina* AktualniDrevina(TRezimAktualniho nad, TRezimAktualniho posledni);
    TPoskozeni* AktualniPoskozeni(TRezimAktualniho nad, TRezimAktualniho posledni);
    TZalesneni* AktualniZalesneni(TRezimAktualniho nad, TRezimAktualniho posledni);
    TBezlesi* AktualniBezlesi(TRezimAktualniho nad, TRezimAktualniho posledni);
    TJinyPozemek* AktualniJinyPozemek(TRezimAktualniho nad, TRezimAktualniho posledni);
    TOstatni* AktualniOstatni(TRezimAktualniho nad, TRezimAktualniho posledni);

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    static constexpr TRezimAktualniho Vzdy = TRezimAktualniho::Vzdy;
    static constexpr TRezimAktualniho VzdyN = TRezimAktualniho::VzdyN;
    static constexpr TRezimAktualniho KdyzJe = TRezimAktualniho::KdyzJe;

    framework::TWeakRef<TLesniMnozina> oddeleni_;
};

class TOddeleni : public TLesniSlozenyPrvek {
    VARDO_CLASS(TOddeleni, TLesniSlozenyPrvek)
public:
    // A compartment never counts as newly created: its original
    // designation starts as "-1".
    TOddeleni();

    qint32 ODD = 0;
    qint32 ODD_ID = 0;
    bool Ulozeno = false;

    // Stores the number; in a set the compartment is named "ODD <number>".
    void SetODD(qint32 cislo);

    // The subcompartments; a failure while the set is made is reported and
    // gives nullptr.
    TDilecMN* DilecMN();
    TDilecMN* SmazanyDilecMN();
    TDilec* Dilec();
    // The subcompartment of that key; the current one stays current.
    TDilec* DilecJmenem(const QString& klic);

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> dilce_;
    framework::TWeakRef<TLesniMnozina> smazaneDilce_;
};

class TDilec : public TLesniSlozenyPrvek {
    VARDO_CLASS(TDilec, TLesniSlozenyPrvek)
public:
    QString DIL;

    void SetDIL(const QString& dil);

    TPorostMN* GetPorostMN();
    // The stand of that designation, or nullptr; the current stand stays current.
    TPorost* PorostJmenem(const QString& name);
    TPorost* GetPorost();
    TPorostMN* GetSmazanyPorostMN();

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> porosty_;
    framework::TWeakRef<TLesniMnozina> smazanePorosty_;
};

class TPorost : public TLesniSlozenyPrvek {
    VARDO_CLASS(TPorost, TLesniSlozenyPrvek)
public:
    QString POR;
    qint32 KAT_SPEC = 0;
    qint32 Cil_HS = 0;
    qint32 MAJ_KOD = 0;
    qint32 MAJ_DRUH = 0;
    QString SDR_POR;
    QString DRUH_POZ;
    QString OLH_98n;
    QString HIST_ROZD;
    qint32 HIST_LHC = 0;
    QString HIST_LHPOD;
    QString KATEG_ST;
    qint32 DRUH_UZIV_ST = 0;
    QString TER_SK_POR_ST;
    QString ZONACE;
    qint32 CISLO_ZONY = 0;

    // The danger-zone code as stored (read as PAS_OHR).
    QString StoredPAS_OHR;
    // The manager's licence number as written (OLH_LIC).
    QString StoredOLH_LIC;
    // The lines of the stand's description (POR_TEXT), made on first use.
    framework::TStringList* PorText();
    // The forest region and subregion codes as stored (read as LES_OBL and
    // LES_PODOBL).
    QString StoredLES_OBL;
    QString StoredLES_PODOBL;

    // Ignores a blank designation.
    void SetPOR(const QString& por);

    TPorostniSkupinaMN* GetPorostniSkupinaMN();
    TBezlesiMN* GetBezlesiMN();
    TOstatniMN* GetOstatniMN();
    TJinyPozemekMN* GetJinyPozemekMN();
    TPorostniSkupina* GetPorostniSkupina();
    TBezlesi* GetBezlesi();
    TOstatni* GetOstatni();
    TJinyPozemek* GetJinyPozemek();
    // The rows removed for deletion at the next save.
    TPorostniSkupinaMN* GetSmazanyPorostniSkupinaMN();
    TBezlesiMN* GetSmazanyBezlesiMN();
    TOstatniMN* GetSmazanyOstatniMN();
    TJinyPozemekMN* GetSmazanyJinyPozemekMN();

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TOwned<framework::TStringList> porText_;
    framework::TWeakRef<TLesniMnozina> skupiny_;
    framework::TWeakRef<TLesniMnozina> bezlesi_;
    framework::TWeakRef<TLesniMnozina> ostatni_;
    framework::TWeakRef<TLesniMnozina> jinePozemky_;
    framework::TWeakRef<TLesniMnozina> smazaneSkupiny_;
    framework::TWeakRef<TLesniMnozina> smazaneBezlesi_;
    framework::TWeakRef<TLesniMnozina> smazaneOstatni_;
    framework::TWeakRef<TLesniMnozina> smazaneJinePozemky_;
};

// The classes that model files and loaders create by name.
class TLHCMoje : public TLHC {
    VARDO_CLASS(TLHCMoje, TLHC)
};
class TOddeleniMoje : public TOddeleni {
    VARDO_CLASS(TOddeleniMoje, TOddeleni)
};
class TDilecMoje : public TDilec {
    VARDO_CLASS(TDilecMoje, TDilec)
};
class TPorostMoje : public TPorost {
    VARDO_CLASS(TPorostMoje, TPorost)
};

} // namespace forest
