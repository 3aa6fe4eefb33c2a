#pragma once
// Rows inserted into the tables of a server schema: one prepared statement
// per table, its columns in the schema's order, every value bound.
#include "storage/oracle/schema.h"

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

// "insert into s.t (a, b) values (:a, :b)" of the table's columns.
QString PrikazVlozeni(const TTabulkaSchematu& t);

// The Czech message of a failed insertion into `t`: the table, what the
// server's state means, then the server's own text.
QString ZpravaVlozeni(const TTabulkaSchematu& t, const QString& serveru);

} // namespace storage
