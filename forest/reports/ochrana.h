#pragma once
// The nature-protection area sets: one row per designation over the unit,
// and one per designation, organisational levels and compartment with the
// parts of the compartment that lie in it.
#include "forest/reports/sestavy.h"
#include "framework/kernel/entity.h"

namespace forest {

class TLesniPlosnyPrvek;

class TPlochyOchrPrir : public framework::TOwnerEntity {
    VARDO_CLASS(TPlochyOchrPrir, TOwnerEntity)
public:
    QString OchrPrir;
    qint32 SpecOchr = 0;
    QString OchrJmeno;
    qint32 Zona = 0;
    double porPuda = 0;
    double Bzl_Pl = 0;
    double Jine_Pl = 0;
    double Ost_PL = 0;
    QString OchrPrir_SpecOchr_Zona() const;
};

class TDilPorPSK : public framework::TOwnerEntity {
    VARDO_CLASS(TDilPorPSK, TOwnerEntity)
public:
    QString Dil;
    QString Por;
    QString Psk;
    QString DilPor() const { return Dil + Por; }
};

class TDilPorPskMN : public TLesniMnozina {
    VARDO_CLASS(TDilPorPskMN, TLesniMnozina)
public:
    TDilPorPskMN();
};

class TSkupinyOchrPrir : public TPlochyOchrPrir {
    VARDO_CLASS(TSkupinyOchrPrir, TPlochyOchrPrir)
public:
    // Creates its list of parts.
    TSkupinyOchrPrir();
    QString OrgUR1Och;
    QString OrgUR2Och;
    QString OrgUR3Och;
    QString OrgUR1OchNazev;
    QString OrgUR2OchNazev;
    QString OrgUR3OchNazev;
    qint32 OddOch = 0;
    QString ZkrDilPorPSK;
    QString OrgUROchNazvy() const;
    QString OchrPrir_SpecOchr_Zona_Orgur_ODD() const;
    TDilPorPskMN* Casti() const { return casti_.Get(); }

private:
    framework::TWeakRef<TDilPorPskMN> casti_;
};

// The designations of one areal element that the sets sum.
struct TOznaceniOchrany {
    QString Druh;
    qint32 Kod;
    qint32 Zona;
    QString Nazev;
};
std::vector<TOznaceniOchrany> OznaceniOchrany(TLesniPlosnyPrvek& prvek);

class TPlochyOchrPrirMN : public TSestavaMN {
    VARDO_CLASS(TPlochyOchrPrirMN, TSestavaMN)
public:
    TPlochyOchrPrirMN();
    // The unit's area seen so far (ha).
    double plochaLHC = 0;
    TTabulkaSestavy Tabulka() override;
    // A new set (the caller's) with the members of that kind, sorted.
    TPlochyOchrPrirMN* VyberDleDruhu(const QString& druh);

protected:
    void Pridej(TOddeleni& odd) override;
    void PredZapisem() override;
};

class TSkupinyOchrPrirMN : public TSestavaMN {
    VARDO_CLASS(TSkupinyOchrPrirMN, TSestavaMN)
public:
    TSkupinyOchrPrirMN();
    qint32 PocetPredOddelenim = 0;
    TTabulkaSestavy Tabulka() override;
    TSkupinyOchrPrirMN* VyberDleDruhu(const QString& druh);
    // Group breaks at position i of a selection.
    bool ZmenaKodu(int i);
    bool ZmenaKoduNeboZony(int i);
    bool ZmenaOrgUrovni(int i);

protected:
    void Pridej(TOddeleni& odd) override;
    void PredZapisem() override;
};

} // namespace forest
