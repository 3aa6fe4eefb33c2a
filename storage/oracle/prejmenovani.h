#pragma once
// What the tree-and-rows passes of both schemas share: the columns whose
// property is not of their own name, an element's designation for messages,
// and the reading of a row's columns into an element's properties.
#include "storage/oracle/schema.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace platform::db {
class TServerDatabase;
class TServerQuery;
} // namespace platform::db

namespace forest {
class TObecnyLesniPrvek;
}

namespace storage::detail {

struct TPrejmenovani {
    const char* Tabulka;
    const char* Sloupec;
    const char* Zapis; // "" none
    const char* Cteni; // "" none
};

// The property a column is written from / read into: the listed one, else
// the column's own name.
template <size_t N>
QString Vlastnost(const TPrejmenovani (&seznam)[N], const QString& tabulka, const QString& sloupec, bool zapis)
{
    for (const TPrejmenovani& p : seznam)
        if (tabulka == QLatin1String(p.Tabulka) && sloupec == QLatin1String(p.Sloupec))
            return QLatin1String(zapis ? p.Zapis : p.Cteni);
    return sloupec;
}

// "Porost 12a1" and the like; the element's name without a designation.
QString Oznaceni(forest::TObecnyLesniPrvek& e);

// Each column of the current row of `q` that is not in `vynechat` and has a
// property to read into (`vlastnost`) goes into the element, NULLs left
// out; a text longer than its column is cut and `oriznuto` set.
void PrectiRadek(const TTabulkaSchematu& t, const platform::db::TServerQuery& q, forest::TObecnyLesniPrvek& e,
                 const QStringList& vynechat, const std::function<QString(const QString&)>& vlastnost, bool& oriznuto);

// A unit's rows of each table, read with one query per table on first
// use and walked compartment by compartment: the query stands on the rows
// of one compartment (the columns `oddeleni` name it; the rows come ordered
// by their key, which begins with them).
class TRadkyCelku {
public:
    // `vyber`: "select * from t where ... order by ..." with the unit's
    // parameters bound by `svaz`.
    TRadkyCelku(platform::db::TServerDatabase& db, QStringList oddeleni, std::function<QString(const TTabulkaSchematu&)> vyber,
                std::function<void(platform::db::TServerQuery&)> svaz);
    ~TRadkyCelku();
    // The rows of the compartment whose `oddeleni` columns have the texts `klic`.
    platform::db::TServerQuery& Oddeleni(const TTabulkaSchematu& t, const QString& klic);

private:
    struct TTabulka;
    platform::db::TServerDatabase& db_;
    QStringList oddeleni_;
    std::function<QString(const TTabulkaSchematu&)> vyber_;
    std::function<void(platform::db::TServerQuery&)> svaz_;
    std::map<QString, std::unique_ptr<TTabulka>> tabulky_;
};

// The joined texts of the columns, a key of the row.
QString KlicRadku(const platform::db::TServerQuery& q, const QStringList& sloupce);

} // namespace storage::detail
