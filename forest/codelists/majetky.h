#pragma once
// Owners of a unit and their stands. An owner record holds its stand list
// (the first stand-list child) and up to three stand lists of further
// forest managers (children named "MajPoPorostechOLH1MN" ...); a stand
// record may stand in the owner's list and in one manager's list at once.
#include "forest/base/lesnimnozina.h"

namespace forest {

class TMajPoPorostechMN;

// One stand (or stand group) of an owner.
class TMajPoPorostech : public TObecnyLesniPrvek {
    VARDO_CLASS(TMajPoPorostech, TObecnyLesniPrvek)
public:
    qint32 MAJ_DRUH = 0;
    qint32 MAJ_KOD = 0;
    qint32 ODD = 0;
    QString DIL;
    QString POR;
    const QString& GetPSK() const { return PSK_; }
    // Stored with every blank removed.
    void SetPSK(const QString& psk);
    qint32 JP = 0;
    qint32 KU_KOD = 0;
    QString OLH;
    // ODD, DIL, POR, PSK, then JP unless it is 0.
    QString GetODD_DIL_POR() const;

private:
    QString PSK_;
};

class TMajPoPorostechMN : public TLesniMnozina {
    VARDO_CLASS(TMajPoPorostechMN, TLesniMnozina)
public:
    TMajPoPorostechMN();
};

// The last record of the list with these ODD, DIL and POR and the same PSK
// once blanks are removed; nullptr for a nil list.
TMajPoPorostech* NajdiMajPoPorostech(qint32 odd, const QString& dil, const QString& por, TMajPoPorostechMN* seznam,
                                     const QString& psk);

// An owner.
class Tmajetky : public TObecnyLesniPrvek {
    VARDO_CLASS(Tmajetky, TObecnyLesniPrvek)
public:
    // The owner's stand list, created on first use.
    TMajPoPorostechMN* GetMajPoPorostech();
    // The stand list of further manager 1-3; nullptr while there is none.
    TMajPoPorostechMN* SeznamOLH(int n);

    QString GetMAJ_KOD_C0() const;
    QString GetMAJ_NAZ_C1() const;
    QString GetMAJ_NAZ_C2() const;
    void SetMAJ_NAZ_C2(const QString& text) { MAJ_NAZ_C += text; }
    void SetMAJ_NAZ_C_DBF(const QString& text);
    double GetLesniPoz_C() const;
    double GetJinePoz_C() const;
    QString GetPSC_txt_C() const;
    void SetPSC_txt_C(const QString& text);
    QString GetNamePorostu();
    QString GetNamePorostuOLH(int n);
    // Assigns the stands of the blank-separated list to manager n: a stand
    // leaves a manager's list only by being assigned to another one.
    void SetNamePorostuOLH(int n, const QString& text);

    QString MAJ_KOD_C = QStringLiteral("99999");
    QString MAJ_KOD_C0_zapsany; // written through MAJ_KOD_C0, read by nothing
    QString KU_KOD_C;
    QString MAJ_NAZ_C;
    QString MAJ_DRUH_C = QStringLiteral("0");
    QString LV_C, PARCIS_C, PARPOD_C, PARDIL_C, PARVYM_C, DRUH_POZ_C, PUPFL_C;
    qint32 TEZB_VYP_C = 0, TEZB_MAX_C = 0;
    double LesniPoz_C = 0, JinePoz_C = 0;
    QString RodneCis_C, JmePrijm_C, ICO_C, ObchodJm_C, Zastupce_C;
    qint32 PSC_C = 0;
    QString PSC_txt; // the postcode text as last written
    QString AdrObec_C, AdrUlice_C, AdrCDomu_C, Obec_C, OSTATNI_C;
    qint32 KOD_C = 0, DOPLKOD_C = 0;
    QString CISJEDN_C, DATVYDANI_C, UZIVATEL_C, ZADATEL_C, CISORG_C;
    QString ODB_SPR_C;
    QString NAJDATE_C, NAJPLAT_C, CJ_ROZHOD_C, NAHRADA_C, POZN_C, UZIV_C, DOHODA_C, LES_URAD_nazev_C1, CjOU_C;
    QString JmePrijmZpln_C, PSCZpln_C, EMailZpln_C, ObecZpln_C, TelefonZpln_C, UliceZpln_C, CDomuZpln_C, FaxZpln_C;
    QString VPred_C, DnePred_C, PrilohyPred_C, ZastOU_C;
    qint32 TEZB_VYCH_C = 0, ZAS_CEL_C = 0;
    QString PoznamkaDoMapy_C;
    QString OLH1_C, OLH2_C, OLH3_C;

private:
    template <int N>
    QString NamePorostuOLHn() { return GetNamePorostuOLH(N); }
    template <int N>
    void SetNamePorostuOLHn(QString text) { SetNamePorostuOLH(N, text); }
    TMajPoPorostechMN* ZajistiSeznamOLH(int n);

    framework::TWeakRef<TMajPoPorostechMN> porosty_;
};

class TmajetkyMN : public TLesniMnozina {
    VARDO_CLASS(TmajetkyMN, TLesniMnozina)
public:
    TmajetkyMN();
    // The name of the property the list is sorted by.
    QString TridenoPodle;

    // The last owner whose kind and code (trimmed) are these; nullptr.
    Tmajetky* NajdiMajetek(const QString& druh, const QString& kod);
    // The forest manager of a stand: the owner's OLH_C, replaced by the
    // manager of the last further-manager list that holds the stand; "" when
    // the owner is not found.
    QString OLHProPorost(const QString& druh, const QString& kod, qint32 odd, const QString& dil, const QString& por,
                         const QString& psk);
};

// The last stand record of any owner's stand list that matches, and its
// owner; nullptr (and no owner) when none matches.
TMajPoPorostech* NajdiMajiteleAPorost(TmajetkyMN* majetky, qint32 odd, const QString& dil, const QString& psk,
                                      const QString& por, Tmajetky*& majitel);

} // namespace forest
