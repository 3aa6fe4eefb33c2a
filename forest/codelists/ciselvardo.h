#pragma once
// The code-list container of a unit: the management-set rules (kept in
// model files of the management-set directory) and the per-unit code lists
// that the storage layer fills (management-set code list, soil-improving
// species, organisational levels, contractually protected areas, forest
// managers, cadastral areas, owners, decision types). The unit creates it as
// its child named "CiselVardo"; forest elements find it through their owners.
#include "forest/codelists/cishs.h"
#include "forest/codelists/majetky.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/zaznamy.h"

#include <QSet>

namespace forest {

// The code lists of the state forest enterprise's Oracle schema, as the
// container offers them when the unit's data came from that schema (the
// enterprise-schema storage provides it). Unknown codes give "-" + code + "-".
class TOracleCiselniky {
public:
    virtual ~TOracleCiselniky() = default;
    virtual QString NazevKatastru(const QString& kod) = 0;
    virtual QString NazevMajitele(const QString& kod, const QString& druh) = 0;
    virtual QString JmenoOLH(const QString& kod) = 0;
    virtual QString NazevOrgUrovne(const QString& kod, const QString& poradi) = 0;
};

class TCiselVardo : public TObecnyLesniPrvek {
    VARDO_CLASS(TCiselVardo, TObecnyLesniPrvek)
public:
    TCiselVardo();

    THospSoubPhsMN* HospSoubPhs() const { return HospSoubPhs_.Get(); }
    TLesTypPhsMN* LesTypPhs() const { return LesTypPhs_.Get(); }
    TDrKtgPhsMN* DrKtgPhs() const { return DrKtgPhs_.Get(); }
    TSpecPodHSPhsMN* SpecPodHSPhs() const { return SpecPodHSPhs_.Get(); }
    TProbirkaPhsMN* ProbirkaPhs() const { return ProbirkaPhs_.Get(); }
    TCisHsMN* CisHs() const { return CisHs_.Get(); }
    TMZDHospSoubMN* MZDHospSoub() const { return MZDHospSoub_.Get(); }
    TOrgUrMN* OrgUr1MN() const { return OrgUr_[0].Get(); }
    TOrgUrMN* OrgUr2MN() const { return OrgUr_[1].Get(); }
    TOrgUrMN* OrgUr3MN() const { return OrgUr_[2].Get(); }
    TCisSCHUMN* CisSCHUMN() const { return CisSCHUMN_.Get(); }
    TOLHMN* GetOLHMN() const { return OLH_.Get(); }
    TKodPopisMN* katastryMN() const { return katastryMN_.Get(); }
    TmajetkyMN* majetky() const { return majetky_.Get(); }
    // Makes the set the container's owner set and adds it as a child; the
    // set held before is neither freed nor detached, the same set again
    // changes nothing.
    void SetMajetky(TmajetkyMN* sada);
    TTypRozhodnutiMN* TypRozhodnuti() const { return TypRozhodnuti_.Get(); }
    // The link to the enterprise's Oracle code lists; nullptr while the unit
    // has none (not owned: the storage that attached it keeps it).
    TOracleCiselniky* OraGMB() const { return oraGMB_; }
    void SetOraGMB(TOracleCiselniky* link) { oraGMB_ = link; }

    // Replaces the five rule sets by those of HsPhs.Vrd, LTPhs.Vrd,
    // DrKtgPhs.Vrd, SpecPPhs.Vrd and CisHsPhs.Vrd in the directory; a missing
    // file (reported when asked) or an unreadable one gives an empty set.
    void NactiPHS(const QString& adresar, bool hlasitChybejici);
    // Whether the user is still to be told that the rule set of this class
    // (its class name) has no rows: true once until the sets are loaded
    // again, never for a set whose file the loading already reported, so
    // that a missing set is one message however many storeys ask for it.
    bool OhlasitChybejiciSadu(const QString& trida);
    // Writes the five rule sets to their files, keeping two backups.
    void UlozPHS(const QString& adresar);
    // The measure code of the management set for an age; "neni soubor" when
    // the code list has no such set.
    QString ZasahDlePHS(qint32 hs, qint32 vek);
    // Fills the decision types from a Paradox table (columns Typ_Dokum, Kod,
    // Popis); the first row of a type and code wins.
    void NactiTypyRozhodnuti(const QString& tabulka);

private:
    template <class T>
    T* Pridej(framework::TWeakRef<T>& ref, const char* jmeno = nullptr);

    framework::TWeakRef<THospSoubPhsMN> HospSoubPhs_;
    framework::TWeakRef<TLesTypPhsMN> LesTypPhs_;
    framework::TWeakRef<TDrKtgPhsMN> DrKtgPhs_;
    framework::TWeakRef<TSpecPodHSPhsMN> SpecPodHSPhs_;
    framework::TWeakRef<TProbirkaPhsMN> ProbirkaPhs_;
    framework::TWeakRef<TCisHsMN> CisHs_;
    framework::TWeakRef<TMZDHospSoubMN> MZDHospSoub_;
    framework::TWeakRef<TOrgUrMN> OrgUr_[3];
    framework::TWeakRef<TCisSCHUMN> CisSCHUMN_;
    framework::TWeakRef<TOLHMN> OLH_;
    framework::TWeakRef<TKodPopisMN> katastryMN_;
    framework::TWeakRef<TmajetkyMN> majetky_;
    framework::TWeakRef<TTypRozhodnutiMN> TypRozhodnuti_;
    TOracleCiselniky* oraGMB_ = nullptr;
    // The rule sets whose absence the user has been told of.
    QSet<QString> ohlaseneChybejici_;
};

} // namespace forest
