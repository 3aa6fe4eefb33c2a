#pragma once
// Rows inserted into the tables of a server schema: one prepared statement
// per table, its columns in the schema's order, every value bound.
#include "storage/oracle/schema.h"

#include "platform/db/server/servercopy.h"
#include "platform/db/server/serverquery.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <memory>

namespace storage {

class TVkladani {
public:
    TVkladani(platform::db::TServerDatabase& db, TSchema schema) : db_(db), schema_(schema) {}

    // Inserts one row into `tabulka`: `hodnota` gives each column's value
    // (an invalid QVariant is NULL). Raises EDatabaseError with a Czech
    // message naming the table: a text longer than its column's width or a
    // number too large for its column names the column too and goes to no
    // server.
    void Vloz(const QString& tabulka, const std::function<QVariant(const TSloupecSchematu&)>& hodnota);
    const TTabulkaSchematu& Tabulka(const QString& jmeno) const;

private:
    platform::db::TServerDatabase& db_;
    TSchema schema_;
    QHash<QString, std::shared_ptr<platform::db::TServerQuery>> dotazy_;
};

// Rows gathered per table and sent with one COPY a table: the tables in
// the order of their first row (a parent's table before its children's),
// each value checked as TVkladani checks it when the row is added. Each row
// carries the designation of the element it belongs to, which names a row
// the server rejects. A batch travels while the next one is gathered; the
// connection waits for it before any other use.
class TDavkaRadku {
public:
    TDavkaRadku(platform::db::TServerDatabase& db, TSchema schema) : db_(db), schema_(schema), odesilac_(db) {}

    // Raises EDatabaseError (as TVkladani::Vloz) for a value the column
    // cannot take; nothing goes to the server yet.
    void Pridej(const QString& tabulka, const std::function<QVariant(const TSloupecSchematu&)>& hodnota, const QString& prvek);
    qsizetype Pocet() const { return pocet_; }
    // Starts sending every gathered row and empties the batch; a failure of
    // the batch sent before is raised (as Cekej raises it) instead.
    void Odesli();
    // Waits until the rows sent are in. Raises EDatabaseError
    // "<element> nelze uložit: <the table's message>" for a rejected row.
    void Cekej();

private:
    struct TTabulkaDavky {
        const TTabulkaSchematu* Tabulka;
        platform::db::TServerCopyRows Radky;
        std::vector<QString> Prvky;
    };
    platform::db::TServerDatabase& db_;
    TSchema schema_;
    std::vector<TTabulkaDavky> tabulky_;
    QHash<QString, size_t> poradi_;
    qsizetype pocet_ = 0;
    // The tables and elements of the batch on its way.
    std::vector<const TTabulkaSchematu*> odeslaneTabulky_;
    std::vector<std::vector<QString>> odeslanePrvky_;
    platform::db::TServerCopySender odesilac_;
};

// "insert into s.t (a, b) values (:a, :b)" of the table's columns.
QString PrikazVlozeni(const TTabulkaSchematu& t);

// The Czech message of a failed insertion into `t`: the table, what the
// server's state means, then the server's own text.
QString ZpravaVlozeni(const TTabulkaSchematu& t, const QString& serveru);

} // namespace storage
