#pragma once
// The two server schemas, declared once in sql/lhp.sql and sql/gmb.sql
// (built into the program): `lhp`, the LHP database of many units, and
// `gmb`, the enterprise schema. The program reads its tables' columns,
// types and widths from the same text, so what it writes and reads is what
// the schema declares.
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::db {
class TServerDatabase;
}

namespace storage {

namespace detail {
extern const char* const kLhpSql;
extern const char* const kGmbSql;
} // namespace detail

enum class TSchema { Lhp, Gmb };

// Column kinds: I integer, R numeric with decimals (areas), T text, D
// date, N numeric code.
struct TSloupecSchematu {
    QString Jmeno; // upper case, as the program names it ("LHC_KOD")
    char Druh = 'T';
    int Sirka = 0;    // texts: the width (0: "text", without a bound); R: the decimals
    int Presnost = 0; // R: the digits in all
    bool Povinny = false;
};

struct TTabulkaSchematu {
    QString Jmeno;  // upper case ("POROST")
    QString Plne;   // as the server names it ("lhp.porost")
    std::vector<TSloupecSchematu> Sloupce;
    QStringList Klic; // primary key columns, upper case
    const TSloupecSchematu* Sloupec(const QString& jmeno) const;
};

QString NazevSchematu(TSchema schema); // "lhp", "gmb"
QString TextSchematu(TSchema schema);
// The tables in declaration order (parents before children).
const std::vector<TTabulkaSchematu>& TabulkySchematu(TSchema schema);
// The table of that name (any letter case); nullptr when there is none.
const TTabulkaSchematu* TabulkaSchematu(TSchema schema, const QString& jmeno);

// Makes both schemas in the database, when missing, in one transaction;
// the text columns of an older schema narrower than declared are widened.
bool ZalozSchemata(platform::db::TServerDatabase& db, QString& chyba);
// Whether the schema's tables are all there; false with the Czech
// "Databáze nemá schéma lhp (lhcinfo --zaloz-schema)." otherwise.
bool MaSchema(platform::db::TServerDatabase& db, TSchema schema, QString& chyba);

} // namespace storage
