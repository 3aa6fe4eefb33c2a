#include "tools/gensamples/unitgenerator97.h"

#include "platform/db/table.h"
#include "storage/paradox97/tableset97.h"
#include "tools/gensamples/samplegenerator.h"
#include "tools/gensamples/tablewriter.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <map>

namespace gensamples {

using platform::db::TTable;
using storage::TSloupecSady;
using storage::TTabulkaSady;

namespace {

// The designation columns of the parent chain from the compartment down,
// as a CSV row names its parent (in the second generation's chain, of which
// the first generation's is a prefix).
QStringList Cesta(const TTabulkaSady* rodic, const TTabulkaSady* (*najdi)(const QString&))
{
    QStringList cesta;
    for (const TTabulkaSady* r = rodic; r && !r->Rodic.isEmpty(); r = najdi(r->Rodic))
        cesta.prepend(r->Oznaceni);
    return cesta;
}

class TGenerator97 {
public:
    TGenerator97(QString dir, int kopii) : dir_(std::move(dir)), kopii_(kopii) {}

    void Tabulka(const TTabulkaSady& decl, const QString& csvPath)
    {
        ZapisTabulku(dir_, decl, [&](TTable& table) {
            if (QFileInfo::exists(csvPath))
                Radky(decl, table, csvPath);
        });
    }

    void Citace() { ZapisCitace(dir_, *storage::TabulkaSady97(QStringLiteral("ID.DB")), QStringLiteral("Tabulka"), citace_); }

private:
    static constexpr int kOddeleniVzorku = 4;

    void Radky(const TTabulkaSady& decl, TTable& table, const QString& csvPath)
    {
        const std::vector<QStringList> rows = ParseCsv(ReadUtf8(csvPath), csvPath);
        if (rows.empty())
            throw SourceError(csvPath + QStringLiteral(": no header row"));
        const QStringList& header = rows.front();
        const TTabulkaSady* decl98 = storage::TabulkaSady(decl.Soubor);
        const qsizetype delkaCsv =
            decl98 ? Cesta(storage::TabulkaSady(decl98->Rodic), &storage::TabulkaSady).size() : 0;
        const qsizetype delka = Cesta(storage::TabulkaSady97(decl.Rodic), &storage::TabulkaSady97).size();
        std::vector<std::pair<qsizetype, const TSloupecSady*>> sloupce;
        for (qsizetype c = delkaCsv; c < header.size(); ++c)
            if (const TSloupecSady* s = decl.Sloupec(header[c].trimmed()))
                sloupce.emplace_back(c, s);
        const qsizetype sloupecOdd = delkaCsv > 0 ? 0 : header.indexOf(QStringLiteral("ODD"));
        const qsizetype sloupecOznaceni = decl.Oznaceni.isEmpty() ? -1 : header.indexOf(decl.Oznaceni);
        const int kopii = decl.Soubor == QLatin1String("LHC.DB") ? 1 : kopii_;
        for (int kopie = 0; kopie < kopii; ++kopie)
            for (size_t r = 1; r < rows.size(); ++r) {
                const QString where = csvPath + QStringLiteral(", row %1").arg(r + 1);
                QStringList row = rows[r];
                if (row.size() != header.size())
                    throw SourceError(where + QStringLiteral(": %1 cells, %2 expected").arg(row.size()).arg(header.size()));
                if (kopie > 0 && sloupecOdd >= 0)
                    row[sloupecOdd] = QString::number(row[sloupecOdd].toInt() + kopie * kOddeleniVzorku);
                const QString klicRodice = decl.Rodic + QLatin1Char('|') + row.mid(0, delka).join(QLatin1Char('|'));
                table.Append();
                if (decl.Soubor == QLatin1String("LHC.DB")) {
                    table.FieldByName(QStringLiteral("ID")).SetAsFloat(1);
                } else {
                    const qint64 rodic = decl.Rodic == QLatin1String("LHC.DB") ? 1 : id_.value(klicRodice, -1);
                    if (rodic < 0)
                        throw SourceError(where + QStringLiteral(": no parent row ") + row.mid(0, delka).join(QLatin1Char(' ')));
                    table.Fields(0).SetAsFloat(double(rodic));
                }
                qint64 id = 0;
                if (!decl.Citac.isEmpty()) {
                    id = ++citace_[decl.Citac];
                    table.FieldByName(QStringLiteral("ID")).SetAsFloat(double(id));
                }
                for (const auto& [c, s] : sloupce)
                    ZapisBunku(table, *s, row[c], where);
                ZapisRadek(table, where);
                if (sloupecOznaceni >= 0) {
                    const QString klic = decl.Soubor + QLatin1Char('|') +
                                         (row.mid(0, delkaCsv) << row[sloupecOznaceni].trimmed()).join(QLatin1Char('|'));
                    if (!id_.contains(klic))
                        id_.insert(klic, id);
                }
            }
    }

    QString dir_;
    int kopii_;
    QHash<QString, qint64> id_;        // table|path|designation -> ID
    std::map<QString, qint64> citace_; // counter -> last ID
};

} // namespace

int GenerateUnit97(const QString& unitSourcesDir, const QString& outDir, int kopii)
{
    TGenerator97 vzorek(PripravitAdresar(QDir(outDir).filePath(QStringLiteral("ZDROJ97"))), qMax(1, kopii));
    TGenerator97 prazdna(PripravitAdresar(QDir(outDir).filePath(QStringLiteral("PRAZDDATA/ZDROJ97"))), 1);
    int written = 0;
    for (const TTabulkaSady& decl : storage::TabulkySady97()) {
        if (decl.Soubor == QLatin1String("ID.DB"))
            continue;
        vzorek.Tabulka(decl, QDir(unitSourcesDir).filePath(decl.Jmeno() + QStringLiteral(".csv")));
        prazdna.Tabulka(decl, QString());
        written += 2;
    }
    vzorek.Citace();
    prazdna.Citace();
    return written + 2;
}

} // namespace gensamples
