/*
 * Parses the built-in DDL text of the two schemas into table descriptions and uses the same text
 * to create and check the schemas on a server. Rozeber does the parsing, TabulkySchematu keeps its
 * result for the life of the program, and the lookups by name return pointers into it.
 * ZalozSchemata runs the DDL and then widens text columns that already existed, while MaSchema
 * compares the number of tables on the server with the number parsed.
 */
#include "storage/oracle/schema.h"

#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/types.h"

#include <QRegularExpression>

namespace storage {

namespace {

// The tables of one DDL text: every "CREATE TABLE IF NOT EXISTS s.t (" up
// to its closing ");", one column or constraint a line.
std::vector<TTabulkaSchematu> Rozeber(const QString& text)
{
    // The parser goes line by line, with `t` pointing at the table whose body is being read and
    // null between tables. The DDL must keep its layout of one column or constraint a line with
    // lower-case names and types, since a line that matches no pattern is passed over silently.
    std::vector<TTabulkaSchematu> tabulky;
    static const QRegularExpression zacatek(QStringLiteral("^CREATE TABLE IF NOT EXISTS ([a-z_]+)\\.([a-z_0-9]+) \\($"));
    // The groups are the name, the type, the first number, the second number and the rest of the
    // line without its trailing comma. "plocha numeric(10,2) NOT NULL," gives plocha, numeric, 10,
    // 2 and " NOT NULL".
    static const QRegularExpression sloupec(QStringLiteral("^([a-z_0-9]+) (integer|date|numeric|varchar|text)(?:\\((\\d+)(?:,(\\d+))?\\))?(.*?),?$"));
    static const QRegularExpression klic(QStringLiteral("PRIMARY KEY \\(([a-z_0-9, ]+)\\)"));
    TTabulkaSchematu* t = nullptr;
    for (const QString& radek : text.split(QLatin1Char('\n'))) {
        const QString r = radek.trimmed();
        if (const QRegularExpressionMatch m = zacatek.match(r); m.hasMatch()) {
            tabulky.emplace_back();
            // Growing the vector may move the tables, so the pointer is taken anew after each
            // addition and is not used across one.
            t = &tabulky.back();
            t->Jmeno = m.captured(2).toUpper();
            t->Plne = m.captured(1) + QLatin1Char('.') + m.captured(2);
            continue;
        }
        if (!t)
            continue;
        if (r.startsWith(QLatin1String(");"))) {
            t = nullptr;
            continue;
        }
        if (r.startsWith(QLatin1String("PRIMARY KEY"))) {
            const QRegularExpressionMatch m = klic.match(r);
            for (const QString& k : m.captured(1).split(QLatin1Char(',')))
                t->Klic << k.trimmed().toUpper();
            continue;
        }
        if (r.startsWith(QLatin1String("FOREIGN")))
            continue;
        const QRegularExpressionMatch m = sloupec.match(r);
        if (!m.hasMatch())
            continue;
        TSloupecSchematu s;
        s.Jmeno = m.captured(1).toUpper();
        const QString typ = m.captured(2);
        // A numeric is told apart by its second number: numeric(10,2) becomes 'R' with Presnost 10
        // and Sirka 2, while numeric(10) becomes 'N' with both left at 0. A varchar(20) gets Sirka
        // 20 and a plain text gets 0, which means unbounded.
        s.Druh = typ == QLatin1String("integer")                                   ? 'I'
                 : typ == QLatin1String("date")                                    ? 'D'
                 : typ == QLatin1String("varchar") || typ == QLatin1String("text") ? 'T'
                 : m.captured(4).isEmpty()                                         ? 'N'
                                                                                   : 'R';
        s.Sirka = s.Druh == 'T' ? m.captured(3).toInt() : s.Druh == 'R' ? m.captured(4).toInt() : 0;
        s.Presnost = s.Druh == 'R' ? m.captured(3).toInt() : 0;
        s.Povinny = m.captured(5).contains(QLatin1String("NOT NULL"));
        t->Sloupce.push_back(s);
        // A key declared on the column itself is the whole key; a key of several columns comes
        // from its own line, handled above.
        if (m.captured(5).contains(QLatin1String("PRIMARY KEY")))
            t->Klic = QStringList{s.Jmeno};
    }
    return tabulky;
}

} // namespace

const TSloupecSchematu* TTabulkaSchematu::Sloupec(const QString& jmeno) const
{
    for (const TSloupecSchematu& s : Sloupce)
        if (s.Jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QString NazevSchematu(TSchema schema) { return schema == TSchema::Lhp ? QStringLiteral("lhp") : QStringLiteral("gmb"); }

QString TextSchematu(TSchema schema)
{
    return QString::fromUtf8(schema == TSchema::Lhp ? detail::kLhpSql : detail::kGmbSql);
}

const std::vector<TTabulkaSchematu>& TabulkySchematu(TSchema schema)
{
    // The first call parses both texts, and the vectors do not change afterwards. Pointers to
    // tables and columns therefore stay valid, which caches keyed by a table's address rely on.
    static const std::vector<TTabulkaSchematu> lhp = Rozeber(TextSchematu(TSchema::Lhp));
    static const std::vector<TTabulkaSchematu> gmb = Rozeber(TextSchematu(TSchema::Gmb));
    return schema == TSchema::Lhp ? lhp : gmb;
}

const TTabulkaSchematu* TabulkaSchematu(TSchema schema, const QString& jmeno)
{
    for (const TTabulkaSchematu& t : TabulkySchematu(schema))
        if (t.Jmeno.compare(jmeno, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

namespace {

// The text columns of a schema made before its columns were widened that
// are narrower than the text declares, widened (never narrowed); the rows
// keep their values.
void RozsirTextoveSloupce(platform::db::TServerDatabase& db, TSchema schema)
{
    platform::db::TServerQuery q(db);
    q.SQL() << "select table_name, column_name, character_maximum_length as sirka from information_schema.columns "
               "where table_schema = :schema and data_type = 'character varying'";
    q.ParamByName(QStringLiteral("schema")).SetAsString(NazevSchematu(schema));
    q.Open();
    QStringList prikazy;
    for (q.First(); !q.Eof(); q.Next()) {
        const TTabulkaSchematu* t = TabulkaSchematu(schema, q.FieldByName(QStringLiteral("table_name")).AsString());
        const TSloupecSchematu* s = t ? t->Sloupec(q.FieldByName(QStringLiteral("column_name")).AsString()) : nullptr;
        // A column declared as text has Sirka 0 and is changed whenever the server still has it as
        // varchar. With a declared width of 40, a column of 20 is altered and one of 60 is left
        // alone.
        if (!s || s->Druh != 'T' || (s->Sirka > 0 && q.FieldByName(QStringLiteral("sirka")).AsInteger() >= s->Sirka))
            continue;
        prikazy << QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3")
                       .arg(t->Plne, s->Jmeno.toLower(), s->Sirka > 0 ? QStringLiteral("varchar(%1)").arg(s->Sirka) : QStringLiteral("text"));
    }
    q.Close();
    // The commands run only after the catalogue query is closed, so no table is altered while its
    // description is still being read.
    for (const QString& p : prikazy)
        db.Exec(p);
}

} // namespace

bool ZalozSchemata(platform::db::TServerDatabase& db, QString& chyba)
{
    try {
        db.StartTransaction();
        for (TSchema s : {TSchema::Lhp, TSchema::Gmb}) {
            // The DDL leaves an existing table as it is, so a width raised in the text reaches it
            // only through the widening that follows.
            db.Exec(TextSchematu(s));
            RozsirTextoveSloupce(db, s);
        }
        db.Commit();
    } catch (const platform::db::EDatabaseError& e) {
        // StartTransaction itself may have failed, and then there is nothing to roll back. Only
        // EDatabaseError becomes a message; other exceptions pass through to the caller.
        if (db.InTransaction())
            db.Rollback();
        chyba = QStringLiteral("Schémata lhp a gmb nelze založit: %1").arg(e.Message());
        return false;
    }
    return true;
}

bool MaSchema(platform::db::TServerDatabase& db, TSchema schema, QString& chyba)
{
    platform::db::TServerQuery q(db);
    q.SQL() << "select count(*) as n from information_schema.tables where table_schema = :schema";
    q.ParamByName(QStringLiteral("schema")).SetAsString(NazevSchematu(schema));
    q.Open();
    // Further tables in the schema do not matter: with 12 declared, 12 or 15 found are enough and
    // 11 are not. A query that fails raises its exception here instead of setting `chyba`.
    if (q.FieldByName(QStringLiteral("n")).AsInteger() >= qint64(TabulkySchematu(schema).size()))
        return true;
    chyba = QStringLiteral("Databáze nemá schéma %1 (lhcinfo --zaloz-schema).").arg(NazevSchematu(schema));
    return false;
}

} // namespace storage
