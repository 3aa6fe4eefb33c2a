#include "tools/gensamples/tablewriter.h"

#include "platform/db/table.h"
#include "storage/paradox98/tableset.h"
#include "tools/gensamples/samplegenerator.h"

#include <QDir>

namespace gensamples {

QString PripravitAdresar(const QString& dir)
{
    QDir(dir).removeRecursively();
    if (!QDir().mkpath(dir))
        throw SourceError(dir + QStringLiteral(": cannot be created"));
    return dir;
}

void ZapisTabulku(const QString& dir, const storage::TTabulkaSady& decl,
                  const std::function<void(platform::db::TTable&)>& naplnit)
{
    storage::VytvorTabulku(dir, decl);
    platform::db::TTable table;
    table.SetDatabaseName(dir);
    table.SetTableName(decl.Soubor);
    table.Open();
    if (naplnit)
        naplnit(table);
    table.Close();
    FixHeaderStamp(table.FilePath());
}

void ZapisBunku(platform::db::TTable& table, const storage::TSloupecSady& s, const QString& cell,
                const QString& where)
{
    if (cell.isEmpty())
        return;
    try {
        if (s.Typ == QLatin1Char('A') && cell.size() > s.Velikost)
            throw SourceError(QStringLiteral("text longer than %1 characters").arg(s.Velikost));
        if (s.Typ == QLatin1Char('F'))
            table.FieldByName(s.Jmeno).SetAsFloat(cell.toDouble());
        else if (s.Typ == QLatin1Char('A'))
            table.FieldByName(s.Jmeno).SetAsString(cell);
        else
            table.FieldByName(s.Jmeno).SetAsInteger(cell.toLongLong());
    } catch (const std::exception& e) {
        throw SourceError(where + QStringLiteral(", column ") + s.Jmeno + QStringLiteral(": ") +
                          QString::fromUtf8(e.what()));
    }
}

void ZapisRadek(platform::db::TTable& table, const QString& where)
{
    try {
        table.Post();
    } catch (const platform::db::EDatabaseError& e) {
        throw SourceError(where + QStringLiteral(": ") + e.Message());
    }
}

void ZapisCitace(const QString& dir, const storage::TTabulkaSady& decl, const QString& sloupecTabulky,
                 const std::map<QString, qint64>& citace)
{
    ZapisTabulku(dir, decl, [&](platform::db::TTable& table) {
        for (const auto& [citac, id] : citace) {
            table.Append();
            table.FieldByName(sloupecTabulky).SetAsString(citac);
            table.FieldByName(QStringLiteral("ID")).SetAsFloat(double(id));
            table.Post();
        }
    });
}

} // namespace gensamples
