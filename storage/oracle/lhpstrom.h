#pragma once
// The entity tree and the rows of the LHP database (schema lhp): a
// compartment written as rows of every table, and read back from one
// query per table.
//
// Writing follows the data-transfer program's rules: the owner row once per
// owner, a blank SDR_POR of a stand becomes "N", the first line of the
// stand's text, the organisational levels as numbers (NULL where the stand
// has fewer), KVAL_P and LES_URAD NULL when not positive, TER_TYP only when
// the code table TER_TYPY has it, a species' damage rows without repeated
// kinds and degrees of 100 or more written as 99, damage kind 98 for a kind
// equal to the stand state (99 when 98 is already taken, tried in a
// savepoint), index columns the row's position in its list.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace platform::db {
class TServerDatabase;
}

namespace forest {
class TLHC;
class TOddeleni;
class TObecnyLesniPrvek;
} // namespace forest

namespace storage {

class TVkladani;
class TDavkaRadku;
struct TPlanSloupce;

// The unit's pair in the LHP database.
struct TParLHC {
    qint32 Kod = 0;
    qint32 Id = 0;
    QString Text() const { return QStringLiteral("%1/%2").arg(Kod).arg(Id); }
};

// The property of the entity element that a column of a table holds, as
// written resp. read; empty: the column is not taken from (or into) a
// property. Columns not listed hold the property of their own name.
QString VlastnostZapisu(const QString& tabulka, const QString& sloupec);
QString VlastnostCteni(const QString& tabulka, const QString& sloupec);

class TZapisLHP {
public:
    TZapisLHP(platform::db::TServerDatabase& db, TParLHC par);
    ~TZapisLHP();

    // The LHC row with its version.
    void ZapisLHC(forest::TLHC& lhc, qint32 verze);
    // Every row of the compartment, gathered and sent in batches of whole
    // compartments. Raises EDatabaseError whose message names the element
    // that could not be written.
    void ZapisOddeleni(forest::TOddeleni& oddeleni);
    // Sends the rows not sent yet; the same failures.
    void Dopis();

private:
    struct TKlic;
    void ZapisPorost(forest::TObecnyLesniPrvek& porost, TKlic& k);
    void ZapisPrvek(const QString& tabulka, forest::TObecnyLesniPrvek& e, const TKlic& k, int poradi = 0);

    platform::db::TServerDatabase& db_;
    TParLHC par_;
    std::unique_ptr<TVkladani> vkladani_;
    std::unique_ptr<TDavkaRadku> davka_;
    // The stand whose rows are being gathered, as failures name it.
    QString prvek_;
    QSet<qint32> majitele_;
    // Where each column of a table takes its value, found once a table.
    QHash<QString, std::vector<TPlanSloupce>> plany_;
    std::unique_ptr<QSet<QString>> terenniTypy_;
};

class TCteniLHP {
public:
    TCteniLHP(platform::db::TServerDatabase& db, TParLHC par);
    ~TCteniLHP();

    // The header from the LHC row; false with a Czech message when the
    // database has no such unit. `verze` gets the row version.
    bool NactiLHC(forest::TLHC& lhc, qint32& verze, QString& chyba);
    // The compartments as (ODD, ODD_ID), ordered.
    std::vector<std::pair<qint32, qint32>> Oddeleni();
    // The compartment (ODD, ODD_ID) with its whole tree, a new member of
    // the header's compartment set; nullptr when it has no stands. A text
    // longer than its column is cut, one warning for the whole read.
    forest::TOddeleni* NactiOddeleni(forest::TLHC& lhc, qint32 odd, qint32 oddId, QStringList& zpravy);

private:
    struct TDotazy;
    platform::db::TServerDatabase& db_;
    TParLHC par_;
    std::unique_ptr<TDotazy> dotazy_;
    std::unique_ptr<QHash<qint32, qint32>> druhyMajitelu_;
    bool hlasenoOriznuti_ = false;
};

} // namespace storage
