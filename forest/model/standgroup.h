#pragma once
// The levels below a stand: stand groups, their storeys, the species and
// afforestation rows of a storey and the damage rows of a species row.
#include "forest/model/entitybase.h"

#include <functional>

namespace forest {

class TDrevinaMN;
class TEtazMN;
class TPoskozeniMN;
class TZalesneniMN;

class TDrevina;
class TEtaz;
class TPoskozeni;
class TZalesneni;

// The ways a species stock and a thinning were entered.
enum class TZpZadZas : quint8 { dleZast, dleVsHA, dleVsCel, DleKmenu, DleKrZak, dleZastVolne, dleNevim };
enum class TZpZadTV : quint8 { TVDleProc, TVDleHA, TVDleCEL };
const framework::TEnumInfo& TZpZadZasEnum();
const framework::TEnumInfo& TZpZadTVEnum();

class TPorostniSkupina : public TLesniPlosnyPrvek {
    VARDO_CLASS(TPorostniSkupina, TLesniPlosnyPrvek)
public:
    TPorostniSkupina();
    // A group whose record left its area out (an area of 0) keeps 0, not
    // the 1.0 of a new group.
    void ModelValuesOmitted(const std::vector<const framework::TPropInfo*>& omitted) override;

    QString PSK_Nactene;
    QString PSK;
    qint32 PRIB_VZD = 0;
    QString HOSP_TVAR;
    QString TER_TYP;
    QString Terenni_skupina;
    qint32 Uzivatel = 0;
    qint32 OLHi = 0;
    qint32 HOSP_ZP = 0;
    QString DAN;
    QString PSK_TEXT;
    qint32 SRAFA = 0;
    qint32 ZPUSOB_P0135 = 0;
    double Proc_P0135 = 0;
    double ProcTO_P0135 = 0;
    QString StareOzn;
    QString Face;
    QString BotanLok;
    QString SegmVyv;
    QString TypManag;
    double TO_P_P0135 = 0;
    // The felling map's areas of the other interventions (written through
    // Pl_Zasahu_P0135 by the intervention code).
    double TV_P_P0135 = 0;
    double PRO_P_P0135 = 0;
    double TV_PRO_P_P0135 = 0;
    double PomRek_DomVyst_P0135 = 0;
    QString TxtNepis;
    QString KodPrirStan;
    QString Biotop;
    QString RSO;
    QString Revize;
    QString Prioritni;
    qint32 Rok_Sum = 0;
    QString StupPriroz;
    qint32 PocetCasti = 0;

    // Aligns the designation part by part; in a set, refuses (with a message)
    // a designation that another group of the set bears.
    void SetPSK(const QString& psk);
    // Stores the text upper-cased.
    void SetDAN(const QString& dan) { DAN = dan.toUpper(); }

    TEtazMN* GetEtazMN();
    TEtaz* GetEtaz();
    TEtazMN* GetSmazanyEtazMN();
    TCastParcelyMN* GetCastParcelyMN();
    // The current parcel part, the first or a new one when there is none.
    framework::TElement* AktualniCastParcelyVzdyN();

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> etaze_;
    framework::TWeakRef<TLesniMnozina> castiParcel_;
    framework::TWeakRef<TLesniMnozina> smazaneEtaze_;
};

// The forest-record rows of a storey come from the unit's forest-record set,
// which a library above this one keeps. It installs the function that gives
// a new list of the rows whose key (compartment number left-padded with "-"
// to four characters, then the subcompartment, stand, stand-group and storey
// designations as stored) is the storey's; the storey owns the list.
using TZdrojRadkuLHEvidence = std::function<TLesniMnozina*(TEtaz& etaz, const QString& klic)>;
void NastavZdrojRadkuLHEvidence(TZdrojRadkuLHEvidence zdroj);

class TEtaz : public TLesniPrvek {
    VARDO_CLASS(TEtaz, TLesniPrvek)
public:
    // Creates the species list at once.
    TEtaz();

    QString ETAZ;
    QString ETAZ_nactene;
    qint32 HS = 0;
    double ETAZ_PP = 0;
    double ETAZ_PS = 0;
    bool ETAZ_PSMenit = false;
    qint32 OBMYTI = 0;
    qint32 OBN_DOBA = 0;
    qint32 POC_OBNOVY = 0;
    qint32 VEK = 0;
    qint32 ZAKM = 0;
    qint32 M_Z_ZASOBY = 0;
    qint32 KVAL_HS = 0;
    qint32 Rok_zjisteni_zasoby = 0;
    qint32 MZD = 0;
    QString HOSP_TV;
    double PRO_P = 0;
    bool PRO_PMenit = false;
    QString PRO_NAL;
    qint32 PRO_POC = 0;
    double TV_P = 0;
    bool TV_PMenit = false;
    QString TV_NAL;
    qint32 TV_POC = 0;
    double TO_P = 0;
    bool TO_PMenit = false;
    double TBH_P = 0;
    qint32 ProcentoTBH = 0;
    QString EKOL_HOD;
    QString STR_VRS;
    double TVYB_P = 0;
    QString TVYB_NAL;
    qint32 ZP_TEZ_ST = 0;
    qint32 TER_TYP_ST = 0;
    qint32 NALEH_ST = 0;
    bool PlochaZalesneniMenit = false;
    QString ChybaHSDlePhs;
    double Podil_TO_P = 0;

    // Values that only computed properties publish: the felling percentage
    // (-1: not set, taken from the management set), the afforestation kind
    // and the felling urgency as stored.
    qint32 StoredM_TEZ_PROC = -1;
    QString StoredZAL_DRUH = QStringLiteral("-");
    QString StoredTO_NAL;
    QString StoredTO_DUVOD;
    QString StoredTO_ZPUSOB;
    // The transport kind as written; the reader derives it from the protection.
    QString StoredODVOZ_TEZ;
    // The afforestation area recorded on the storey (read as ZAL_P_Zevlo).
    double StoredZAL_P_Zevlo = 0;

    // Stores the code aligned to three characters and renames the storey.
    void SetETAZ(const QString& etaz);

    TDrevinaMN* GetDrevinaMN();
    TZalesneniMN* GetZalesneniMN();
    TZalesneniMN* GetSmazanyZalesneniMN();
    TDrevinaMN* GetSmazanyDrevinaMN();
    TDrevina* GetDrevina();
    TZalesneni* GetZalesneni();
    // Gives up an afforestation row (see TLesniPrvek::OdeberRadek).
    void OdeberZalesneni(TZalesneni* radek);
    // The storey's key among the forest-record rows.
    QString KlicRadkuLHEvidence();
    // The storey's forest-record rows (made once); nullptr without a source.
    TLesniMnozina* GetRadkyLHEvidence();

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> dreviny_;
    framework::TWeakRef<TLesniMnozina> zalesneni_;
    framework::TWeakRef<TLesniMnozina> smazaneZalesneni_;
    framework::TWeakRef<TLesniMnozina> smazaneDreviny_;
    framework::TOwned<TLesniMnozina> radkyLHEvidence_;
};

class TDrevina : public TLesniPrvek {
    VARDO_CLASS(TDrevina, TLesniPrvek)
public:
    qint32 ZAST = 0;
    qint32 TLOUSTKA = 0;
    qint32 VYSKA = 0;
    qint32 BON_A = 0;
    qint32 POCET_KMENU = 0;
    double VYCETNI_ZAKLADNA = 0;
    QString VYB_STR;
    QString DR_PUVOD;
    qint32 PROC_SOUS = 0;
    QString DR_KVAL;
    double Vi = 0;
    qint32 METODA_ZJISTENI_PRIRUSTU = 0;
    double PLOCHA_DREVINY = 0;
    qint32 POC_JEHL = 0;
    QString ZPZADZAS;
    QString DR_STAV_ZPRAC;
    qint32 N_ProcentoTV = 0;
    QString ZpZadTV;
    QString TV_STAV_ZPRAC;
    QString ZpZadTO;
    QString TO_STAV_ZPRAC;
    qint32 DR_TVYB = 0;
    qint32 Volny = 0;
    QString ZDR_REP;
    qint32 HK = 0;
    bool JedinaProTO_P = false;
    bool JedinaProTV_P = false;
    qint32 GEN_PUVOD = 0;
    QString GEN_PUVOD_OBLAST;
    qint32 RS_KLON = 0;

    // The species code as stored, three characters (read as DR_ZKR).
    QString StoredDR_ZKR;
    // The immission damage zone and the genetic class as stored (read as
    // IMISE and GEN_KLAS).
    QString StoredIMISE;
    QString StoredGEN_KLAS;
    // Volumes over bark in m³ as stored: the yield-table stock per hectare
    // (ZAS_TAB_HA, also named DR_ZAS_TAB), the stock per hectare and in
    // total, the regeneration-felling and thinning volumes and the thinning
    // volume per hectare.
    qint32 StoredZAS_TAB_HA = 0;
    qint32 StoredDR_ZAS_HA = 0;
    qint32 StoredDR_ZAS_CEL = 0;
    qint32 StoredDR_TO = 0;
    qint32 StoredDR_TV = 0;
    qint32 StoredN_ObjemHaTV = 0;
    // The relative site class as stored (read as BON_R; 0: computed).
    qint32 StoredBON_R = 0;
    // The current increment as entered (read as DR_CBP; 0: computed).
    qint32 StoredDR_CBP = 0;

    // The stored code without outer blanks; a dead-wood row of a source of
    // kind 6 reads "SOJ" for a conifer and "SOL" otherwise.
    QString GetDR_ZKR();
    // Stores the code upper-cased and aligned to three characters, and renames.
    void SetDR_ZKR(const QString& kod);

    TPoskozeniMN* PoskozeniMN();
    TPoskozeniMN* SmazanyPoskozeniMN();
    TPoskozeni* Poskozeni();
    TEtaz* OwnerEtaz();

protected:
    void MistaSeznamu(std::vector<TMistoSeznamu>& mista) override;

private:
    framework::TWeakRef<TLesniMnozina> poskozeni_;
    framework::TWeakRef<TLesniMnozina> smazanePoskozeni_;
};

class TZalesneni : public TLesniPrvek {
    VARDO_CLASS(TZalesneni, TLesniPrvek)
public:
    QString ZAL_DRUH;
    double ZAL_P = 0;
    qint32 ZAL_DR_P = 0;
    qint32 ZpZadZal = 0;

    // The species to plant as stored (read as ZAL_DR).
    QString StoredZAL_DR;

    QString GetZAL_DR();
    void SetZAL_DR(const QString& kod);

    TEtaz* OwnerEtaz();
};

class TPoskozeni : public TLesniPrvek {
    VARDO_CLASS(TPoskozeni, TLesniPrvek)
public:
    qint32 POSKOZ_D = 0;
    qint32 POSKOZ_R = 0;
    qint32 POSKOZ_ST = 0;

    TDrevina* OwnerDrevina();
};

// The classes that model files and loaders create by name.
class TPorostniSkupinaMoje : public TPorostniSkupina {
    VARDO_CLASS(TPorostniSkupinaMoje, TPorostniSkupina)
};
class TEtazMoje : public TEtaz {
    VARDO_CLASS(TEtazMoje, TEtaz)
};

} // namespace forest
