/*
 * Carries rows from one table to another by way of TZaznam, a copy of the values that no longer
 * depends on the source's cursor. Kopiruj assigns these values through a cached column map, then
 * lets the caller's function overwrite what must differ before the post. When the map has gaps,
 * nothing is appended: the user is asked, and TDoplnSloupce carries the column definitions out to
 * the code that closes the tables and calls DoplnChybejiciSloupce.
 */
#include "programs/nivelka/kopie/radky.h"

#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/db/field.h"

#include <exception>

namespace nivelka {

using platform::db::TFieldType;
using platform::db::TTable;

TZaznam AktualniZaznam(const TTable& t, const platform::db::TField* id)
{
    TZaznam z;
    if (id)
        z.Id = qint32(id->AsInteger());
    z.Hodnoty.reserve(size_t(t.FieldCount()));
    for (int i = 0; i < t.FieldCount(); ++i)
        z.Hodnoty.push_back(t.Fields(i).Value());
    return z;
}

TZaznam AktualniZaznam(const TTable& t) { return AktualniZaznam(t, t.FindField(QStringLiteral("ID"))); }

// Collects all rows before returning, so the caller can move `t` or set another range on it while
// working through them. No match gives an empty vector.
std::vector<TZaznam> RadkyPod(TTable& t, qint32 vazba)
{
    std::vector<TZaznam> radky;
    const platform::db::TField* id = t.FindField(QStringLiteral("ID"));
    t.SetRange({vazba}, {vazba});
    for (t.First(); !t.Eof(); t.Next())
        radky.push_back(AktualniZaznam(t, id));
    t.CancelRange();
    return radky;
}

QString TypSloupce(const platform::db::TFieldDef& sloupec)
{
    switch (sloupec.DataType) {
    // One longer than the source: a text column of size 10 becomes CHAR(11).
    case TFieldType::ftString: return QStringLiteral("CHAR(%1)").arg(sloupec.Size + 1);
    case TFieldType::ftSmallint: return QStringLiteral("INTEGER");
    case TFieldType::ftInteger: return QStringLiteral("Integer");
    case TFieldType::ftBoolean: return QStringLiteral("Boolean");
    case TFieldType::ftFloat: return QStringLiteral("Float");
    case TFieldType::ftCurrency: return QStringLiteral("Currency");
    case TFieldType::ftBCD: return QStringLiteral("BCD");
    case TFieldType::ftDate: return QStringLiteral("Date");
    case TFieldType::ftTime: return QStringLiteral("Time");
    case TFieldType::ftDateTime: return QStringLiteral("DateTime");
    case TFieldType::ftBytes: return QStringLiteral("Bytes");
    case TFieldType::ftBlob: return QStringLiteral("Blob");
    case TFieldType::ftMemo: return QStringLiteral("Memo");
    case TFieldType::ftGraphic: return QStringLiteral("Graphic");
    default: return kNeznamyTyp;
    }
}

// Maps are kept per pair of table objects and rebuilt once either FieldsSerial differs from the
// stored one, as happens when columns change. Source columns ODD, DIL, POZN against a target with
// DIL, ODD give 1, 0, -1. The empty check covers a new entry, whose serials are still 0.
const TKopirovaniRadku::TMapa& TKopirovaniRadku::Mapa(TTable& zdroj, TTable& cil)
{
    TMapa& m = mapy_[{&zdroj, &cil}];
    if (m.ZdrojSerial == zdroj.FieldsSerial() && m.CilSerial == cil.FieldsSerial() && !m.Cile.empty())
        return m;
    m.ZdrojSerial = zdroj.FieldsSerial();
    m.CilSerial = cil.FieldsSerial();
    m.Cile.assign(size_t(zdroj.FieldCount()), -1);
    for (int i = 0; i < zdroj.FieldCount(); ++i) {
        const QString& jmeno = zdroj.Fields(i).FieldName();
        // The column at the same position first, else the one of that name.
        if (i < cil.FieldCount() && cil.Fields(i).FieldName().compare(jmeno, Qt::CaseInsensitive) == 0)
            m.Cile[size_t(i)] = i;
        else if (const platform::db::TField* f = cil.FindField(jmeno))
            m.Cile[size_t(i)] = f->Index();
    }
    return m;
}

void TKopirovaniRadku::Kopiruj(TTable& zdroj, const TZaznam& zaznam, TTable& cil,
                               const std::function<void(TTable&)>& doplnit)
{
    const TMapa& mapa = Mapa(zdroj, cil);
    std::vector<platform::db::TFieldDef> chybejici;
    // All gaps are gathered first, so that one question and one restructuring cover them, and the
    // loop below can index the target's fields without meeting -1.
    for (int i = 0; i < zdroj.FieldCount(); ++i)
        if (mapa.Cile[size_t(i)] < 0) {
            chybejici.push_back(zdroj.Fields(i).Def());
            rozhodovani_.Zprava(QStringLiteral("V tabulce %1 = %2 chybí sloupec %3")
                                    .arg(cil.Name(), cil.TableName(), zdroj.Fields(i).FieldName()));
        }
    if (!chybejici.empty()) {
        if (!rozhodovani_.Otazka({}, QStringLiteral("Mám doplnit chybějící sloupečky do tabulky %1?").arg(cil.TableName()),
                                 true))
            throw TKonecPrikazu();
        throw TDoplnSloupce(std::move(chybejici), cil.TableName());
    }
    cil.Append();
    // Tells the handler where the failure came from: an index while a source value is being
    // assigned, -1 during `doplnit` or Post, whose exceptions pass on unchanged.
    int sloupec = -1;
    try {
        for (int i = 0; i < zdroj.FieldCount(); ++i) {
            sloupec = i;
            cil.Fields(mapa.Cile[size_t(i)]).SetValue(zaznam.Hodnoty[size_t(i)]);
        }
        sloupec = -1;
        doplnit(cil);
        cil.Post();
    } catch (const std::exception&) {
        // Drops the appended row first, so that the target table is not left in the middle of an
        // insert.
        cil.Cancel();
        if (sloupec < 0)
            throw;
        rozhodovani_.Zprava(QStringLiteral("Chyba při kopírování řádku tabulky %1 ve sloupci%2")
                                .arg(zdroj.TableName(), zdroj.Fields(sloupec).FieldName()));
        throw TKonecPrikazu();
    }
}

void DoplnChybejiciSloupce(const std::vector<platform::db::TFieldDef>& chybejici, const QString& adresar,
                           const QString& cilSoubor, TRozhodovani& rozhodovani)
{
    QStringList pridani;
    // From the last to the first: missing A, B, C become "ADD C …, ADD B …, ADD A …". An unknown
    // type throws before any SQL is run, so no part of the columns gets added.
    for (auto it = chybejici.rbegin(); it != chybejici.rend(); ++it) {
        const QString typ = TypSloupce(*it);
        if (typ == kNeznamyTyp) {
            rozhodovani.Zprava(QStringLiteral("Sloupec %1 nelze do tabulky %2 doplnit: jeho typ je %3.")
                                   .arg(it->Name, cilSoubor, kNeznamyTyp));
            throw TKonecPrikazu();
        }
        pridani << QStringLiteral("ADD %1 %2").arg(it->Name, typ);
    }
    platform::db::TQuery dotaz;
    dotaz.SetDatabaseName(adresar);
    // "POROST.DB" gives the table name POROST.
    const QString jmeno = cilSoubor.section(QLatin1Char('.'), 0, 0);
    dotaz.SQL() << QStringLiteral("ALTER TABLE ") + jmeno + QLatin1Char(' ') + pridani.join(QStringLiteral(", "));
    dotaz.ExecSQL();
}

} // namespace nivelka
