#pragma once
// The entity tree and the enterprise schema gmb: the export of a unit
// (header, then each compartment with its whole tree) and the loader that
// reads a compartment back with one query per table.
//
// The export's rules: decimal values with their two (HMOT three) decimals,
// urgency and reason codes as numbers (NULL when empty), the organisational
// levels as the stand's first three entries (NULL where it has fewer), OLH
// always 1, a blank SDR_POR of a stand becomes "N", the first line of the
// stand's text, a special status row only for a stand that has one,
// KVAL_P and LES_URAD NULL when not positive, TER_TYP without blanks ("0"
// when nothing remains), a species' damage rows without repeated kinds and
// degrees of 100 or more written as 99 (both changed on the element).
#include "storage/oracle/lhpstrom.h"
#include "storage/oracle/ulozenivtransakci.h"

#include "forest/codelists/ciselvardo.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace storage {

QString VlastnostZapisuGMB(const QString& tabulka, const QString& sloupec);
QString VlastnostCteniGMB(const QString& tabulka, const QString& sloupec);

class TZapisGMB {
public:
    // The rows of the unit `lhcId`.
    TZapisGMB(platform::db::TServerDatabase& db, qint32 lhcId);
    ~TZapisGMB();
    void ZapisLHC(forest::TLHC& lhc);
    // Raises EDatabaseError naming the element that could not be written.
    void ZapisOddeleni(forest::TOddeleni& oddeleni);

private:
    std::unique_ptr<TVkladani> vkladani_;
    qint32 lhcId_;
};

class TCteniGMB {
public:
    TCteniGMB(platform::db::TServerDatabase& db, TParLHC par);
    ~TCteniGMB();
    bool NactiLHC(forest::TLHC& lhc, QString& chyba);
    // The compartment numbers of the unit without 0, ordered.
    std::vector<qint32> Oddeleni();
    forest::TOddeleni* NactiOddeleni(forest::TLHC& lhc, qint32 odd, QStringList& zpravy);

private:
    struct TDotazy;
    platform::db::TServerDatabase& db_;
    TParLHC par_;
    std::unique_ptr<TDotazy> dotazy_;
    bool hlasenoOriznuti_ = false;
};

// The enterprise schema's code lists of one unit (LHC_ID) for the
// container; unknown codes and codes that are not numbers give "-" + code + "-".
class TCiselnikyGMB : public forest::TOracleCiselniky {
public:
    TCiselnikyGMB(platform::db::TServerDatabase& db, qint32 lhcId) : db_(db), lhcId_(lhcId) {}
    QString NazevKatastru(const QString& kod) override;
    QString NazevMajitele(const QString& kod, const QString& druh) override;
    QString JmenoOLH(const QString& kod) override;
    QString NazevOrgUrovne(const QString& kod, const QString& poradi) override;

private:
    QString Hledej(const char* sql, const QString& kod, const QStringList& cisla);
    platform::db::TServerDatabase& db_;
    qint32 lhcId_;
};

// A whole unit exported into gmb as one transaction (the unit's advisory
// lock held); an existing unit is refused unless replaced.
class TUlozeniGMB : public TUlozeniVTransakci<TZapisGMB> {
public:
    TUlozeniGMB(platform::db::TServerDatabase& db, TParLHC par) : TUlozeniVTransakci(db, par, QStringLiteral("do schématu gmb")) {}
    bool Zacni(forest::TLHC& lhc, bool prepis, QString& chyba);
};

} // namespace storage
