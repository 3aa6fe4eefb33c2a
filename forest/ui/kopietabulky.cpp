/*
 * Copies table rows by field name and extends the target when it lacks columns. KopirujTabulku
 * opens both tables and walks the source, and KopirujRadekTabulky appends and fills one target
 * row. If the user agrees, DoplnChybejiciSloupce adds the missing columns through ALTER TABLE,
 * after which the same source row is tried again. The caller supplies the query, whose SQL is
 * overwritten. Nothing here calls Post, so a successfully filled row is left pending. The text
 * splitter stands apart from the copying.
 */
#include "forest/ui/kopietabulky.h"

#include "dialogs/questions/questions.h"
#include "platform/db/field.h"
#include "platform/db/sql/query.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <exception>

namespace forest::ui {

using platform::db::TField;
using platform::db::TFieldType;
using platform::db::TQuery;
using platform::db::TTable;

// The result goes straight into the ALTER TABLE text. Only strings use `velikost`: size 30 gives
// "CHAR(30)".
QString NazevTypuPole(TFieldType typ, int velikost)
{
    switch (typ) {
    case TFieldType::ftString:
        return QStringLiteral("CHAR(%1)").arg(velikost);
    case TFieldType::ftSmallint:
        return QStringLiteral("INTEGER");
    case TFieldType::ftInteger:
        return QStringLiteral("Integer");
    case TFieldType::ftBoolean:
        return QStringLiteral("Boolean");
    case TFieldType::ftFloat:
        return QStringLiteral("Float");
    case TFieldType::ftCurrency:
        return QStringLiteral("Currency");
    case TFieldType::ftBCD:
        return QStringLiteral("BCD");
    case TFieldType::ftDate:
        return QStringLiteral("Date");
    case TFieldType::ftTime:
        return QStringLiteral("Time");
    case TFieldType::ftDateTime:
        return QStringLiteral("DateTime");
    case TFieldType::ftBytes:
        return QStringLiteral("Bytes");
    case TFieldType::ftBlob:
        return QStringLiteral("Blob");
    case TFieldType::ftMemo:
        return QStringLiteral("Memo");
    case TFieldType::ftGraphic:
        return QStringLiteral("Graphic");
    default:
        return QStringLiteral("Neznámý");
    }
}

TRozdelenyText RozdelUPoslednihoOddelovace(const QString& text, const QString& oddelovac, int pozice)
{
    // Keeps the position between 1 and the text length; for an empty text it becomes 1 and both
    // returned parts are empty.
    const int konec = std::clamp<int>(pozice, 1, std::max<int>(1, text.size()));
    // The last index at which a separator can start and still end within `konec`. For "a, b, c"
    // with ", " and position 5 it is 3, so the match at 4 is passed over, the one at 1 is taken,
    // and the parts are "a" and "b, c".
    const qsizetype odkud = konec - oddelovac.size();
    // A negative start would make lastIndexOf count from the end of the text, so a separator
    // longer than `konec` skips the search.
    const qsizetype k = oddelovac.isEmpty() || odkud < 0 ? -1 : text.lastIndexOf(oddelovac, odkud);
    if (k >= 0)
        return {text.left(k), text.mid(k + oddelovac.size())};
    // Nothing is dropped here: "abcdef" at position 4 gives "abc" and "def".
    return {text.left(konec - 1), text.mid(konec - 1)};
}

namespace {

// The source fields that the target lacks, by index.
QList<int> ChybejiciSloupce(const TTable& zdroj, const TTable& cil)
{
    QList<int> chybi;
    for (int i = 0; i < zdroj.FieldCount(); ++i)
        if (!cil.FindField(zdroj.Fields(i).FieldName()))
            chybi << i;
    return chybi;
}

QString Identifikator(const QString& jmeno)
{
    // A quote inside the name is doubled so that it cannot end the identifier early: a"b becomes
    // "a""b".
    return QLatin1Char('"') + QString(jmeno).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

bool DoplnChybejiciSloupce(TTable& zdroj, TTable& cil, TQuery& dotaz)
{
    // Each round adds one column, and the list is then computed anew against the reopened target.
    for (QList<int> chybi = ChybejiciSloupce(zdroj, cil); !chybi.isEmpty(); chybi = ChybejiciSloupce(zdroj, cil)) {
        const TField& pole = zdroj.Fields(chybi.last());
        const QString jmeno = pole.FieldName();
        // The statement names the table without what follows the first dot: "les.db" is altered as
        // "les".
        const QString tabulka = cil.TableName().section(QLatin1Char('.'), 0, 0);
        QString chyba;
        // The target is closed while its structure changes. The name is already copied, and the
        // type and size are read from the source, which stays open.
        cil.Close();
        try {
            dotaz.Close();
            dotaz.SetDatabaseName(cil.DatabaseName());
            dotaz.SQL().clear();
            dotaz.SQL() << QStringLiteral("ALTER TABLE ") + Identifikator(tabulka) + QStringLiteral(" ADD ") +
                               Identifikator(jmeno) + QLatin1Char(' ') + NazevTypuPole(pole.DataType(), pole.Size());
            dotaz.ExecSQL();
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        // Reopening is tried even after a failed ALTER TABLE, so that the caller gets the target
        // open again where possible; `chyba` gathers both messages.
        try {
            cil.Open();
        } catch (const std::exception& e) {
            chyba += QString::fromUtf8(e.what());
        }
        // A column that is still missing stops the completion instead of
        // asking for it again and again.
        if (!chyba.isEmpty() || !cil.Active() || !cil.FindField(jmeno)) {
            platform::Ui().Error(QStringLiteral("Do tabulky ") + cil.TableName() + QStringLiteral(" se nepodařilo doplnit sloupec ") +
                                 jmeno + (chyba.isEmpty() ? QString() : QStringLiteral(": ") + chyba));
            return false;
        }
    }
    return true;
}

bool KopirujRadekTabulky(TTable& zdroj, TTable& cil, TQuery& dotaz)
{
    for (;;) {
        cil.Append();
        bool uspech = true;
        bool chybiSloupec = false;
        for (int i = 0; i < zdroj.FieldCount(); ++i) {
            const TField& pole = zdroj.Fields(i);
            const QString jmeno = pole.FieldName();
            // The same index is tried first, which saves the search by name when both tables have
            // the same layout.
            TField* cilove = i < cil.FieldCount() && cil.Fields(i).FieldName() == jmeno ? &cil.Fields(i)
                                                                                     : cil.FindField(jmeno);
            if (!cilove) {
                platform::Ui().Warn(QStringLiteral("V tabulce ") + cil.Name() + QStringLiteral(" = ") + cil.TableName() +
                                    QStringLiteral(" chybí sloupec ") + jmeno);
                uspech = false;
                chybiSloupec = true;
                // Going on lets one pass report every missing column before the single question is
                // asked.
                continue;
            }
            try {
                cilove->SetValue(pole.Value());
            } catch (const std::exception&) {
                platform::Ui().Error(QStringLiteral("Chyba při kopírování řádku tabulky ") + zdroj.TableName() +
                                     QStringLiteral(" ve sloupci") + jmeno);
                uspech = false;
            }
        }
        if (uspech)
            return true;
        // Drops the half-filled row before the target may be closed for new columns; a retry
        // appends a fresh one.
        cil.Cancel();
        if (!chybiSloupec)
            return false; // adding columns cannot mend a value that does not fit
        dialogs::TDotazAnoNe dotazNaSloupce;
        dotazNaSloupce.Radek1 =
            QStringLiteral("Mám doplnit chybějící sloupečky do tabulky ") + cil.TableName() + QStringLiteral("?");
        if (!dialogs::Dotazy().AnoNe(dotazNaSloupce).Potvrzeno) {
            platform::Ui().Inform(QStringLiteral("Kopírování tabulky ") + zdroj.TableName() +
                                  QStringLiteral(" bylo zrušeno."));
            return false;
        }
        // On success the loop starts over. The source has not moved, so the same row is copied
        // again.
        if (!DoplnChybejiciSloupce(zdroj, cil, dotaz))
            return false;
    }
}

bool KopirujTabulku(TTable& zdroj, TTable& cil, TQuery& dotaz)
{
    try {
        if (!zdroj.Active())
            zdroj.Open();
        if (!cil.Active())
            cil.Open();
        // An empty source returns true without appending anything. Otherwise each filled row is
        // still pending when the next Append comes.
        for (zdroj.First(); !zdroj.Eof(); zdroj.Next())
            if (!KopirujRadekTabulky(zdroj, cil, dotaz))
                return false;
        return true;
    } catch (const std::exception& e) {
        platform::Ui().Error(QStringLiteral("Tabulku ") + zdroj.TableName() + QStringLiteral(" se nepodařilo zkopírovat do ") +
                             cil.TableName() + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace forest::ui
