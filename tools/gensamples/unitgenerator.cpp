#include "tools/gensamples/unitgenerator.h"

#include "platform/db/table.h"
#include "storage/paradox98/tableset.h"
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

// The designation columns of the tables from the compartment down: they
// make the path by which a CSV row names its parent.
QStringList CestaKRodici(const TTabulkaSady& t)
{
    QStringList cesta;
    for (const TTabulkaSady* r = storage::TabulkaSady(t.Rodic); r && !r->Rodic.isEmpty();
         r = storage::TabulkaSady(r->Rodic))
        cesta.prepend(r->Oznaceni.isEmpty() ? r->Jmeno() : r->Oznaceni);
    return cesta;
}

class TGenerator {
public:
    TGenerator(QString outDir, int kopii) : dir_(std::move(outDir)), kopii_(kopii) {}

    void Tabulka(const TTabulkaSady& decl, const QString& csvPath)
    {
        ZapisTabulku(dir_, decl, [&](TTable& table) {
            if (QFileInfo::exists(csvPath))
                Radky(decl, table, csvPath);
        });
    }

    void Citace() { ZapisCitace(dir_, *storage::TabulkaSady(QStringLiteral("ID.DB")), QStringLiteral("TABULKA"), citace_); }

private:
    void Radky(const TTabulkaSady& decl, TTable& table, const QString& csvPath)
    {
        const std::vector<QStringList> rows = ParseCsv(ReadUtf8(csvPath), csvPath);
        if (rows.empty())
            throw SourceError(csvPath + QStringLiteral(": no header row"));
        const QStringList cesta = CestaKRodici(decl);
        const QStringList& header = rows.front();
        for (qsizetype c = 0; c < cesta.size(); ++c)
            if (c >= header.size() || header[c].compare(cesta[c], Qt::CaseInsensitive) != 0)
                throw SourceError(csvPath + QStringLiteral(": the header must start with ") + cesta.join(QLatin1Char(',')));
        std::vector<const TSloupecSady*> sloupce;
        for (qsizetype c = cesta.size(); c < header.size(); ++c) {
            const TSloupecSady* s = decl.Sloupec(header[c].trimmed());
            if (!s)
                throw SourceError(csvPath + QStringLiteral(": ") + decl.Soubor + QStringLiteral(" has no column ") + header[c]);
            sloupce.push_back(s);
        }
        const bool maId = decl.Sloupec(QStringLiteral("ID")) != nullptr;
        const QString vazba = decl.Sloupce.front().Jmeno;
        QHash<QString, int> radkuRodice; // the line number of notes per parent
        // A large unit repeats the sample, each copy with compartments
        // numbered on after the last copy's.
        const qsizetype sloupecOdd = cesta.isEmpty() ? header.indexOf(QStringLiteral("ODD")) : 0;
        const int kopii = decl.Soubor == QLatin1String("LHC.DB") ? 1 : kopii_; // one header
        for (int kopie = 0; kopie < kopii; ++kopie)
        for (size_t r = 1; r < rows.size(); ++r) {
            const QString where = csvPath + QStringLiteral(", row %1").arg(r + 1);
            QStringList row = rows[r];
            if (kopie > 0 && sloupecOdd >= 0 && sloupecOdd < row.size())
                row[sloupecOdd] = QString::number(row[sloupecOdd].toInt() + kopie * kOddeleniVzorku);
            if (row.size() != header.size())
                throw SourceError(where + QStringLiteral(": %1 cells, %2 expected").arg(row.size()).arg(header.size()));
            const QString klicRodice = decl.Rodic + QLatin1Char('|') + row.mid(0, cesta.size()).join(QLatin1Char('|'));
            table.Append();
            if (decl.Soubor == QLatin1String("LHC.DB")) {
                table.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
            } else {
                const qint32 rodic = decl.Rodic == QLatin1String("LHC.DB") ? 1 : id_.value(klicRodice, -1);
                if (rodic < 0)
                    throw SourceError(where + QStringLiteral(": no parent row ") + row.mid(0, cesta.size()).join(QLatin1Char(' ')));
                table.FieldByName(vazba).SetAsInteger(rodic);
            }
            qint32 id = 0;
            if (maId && !decl.Citac.isEmpty()) {
                id = ++citace_[decl.Citac];
                // Notes carry their line number (0 for the first) as ID; the counter
                // moves on all the same.
                const bool poznamka = decl.Oznaceni.isEmpty();
                table.FieldByName(QStringLiteral("ID")).SetAsInteger(poznamka ? radkuRodice[klicRodice]++ : id);
            }
            for (size_t c = 0; c < sloupce.size(); ++c)
                ZapisBunku(table, *sloupce[c], row[cesta.size() + qsizetype(c)], where);
            ZapisRadek(table, where);
            if (!decl.Oznaceni.isEmpty()) {
                const QString oznaceni = row.value(header.indexOf(decl.Oznaceni)).trimmed();
                const QString klic =
                    decl.Soubor + QLatin1Char('|') + (row.mid(0, cesta.size()) << oznaceni).join(QLatin1Char('|'));
                if (!id_.contains(klic)) // the first row of a designation is the parent of later rows
                    id_.insert(klic, id);
            }
        }
    }

    static constexpr int kOddeleniVzorku = 4;

    QString dir_;
    int kopii_;
    QHash<QString, qint32> id_;           // table|path|designation -> ID
    std::map<QString, qint64> citace_;    // counter -> last ID
};

} // namespace

int GenerateUnit(const QString& unitSourcesDir, const QString& outDir, int kopii)
{
    int written = 0;
    TGenerator vzorek(PripravitAdresar(QDir(outDir).filePath(QStringLiteral("ZDROJ"))), qMax(1, kopii));
    TGenerator prazdna(PripravitAdresar(QDir(outDir).filePath(QStringLiteral("PRAZDDATA/ZDROJ"))), 1);
    const QString phs = PripravitAdresar(QDir(outDir).filePath(QStringLiteral("PRAZDDATA/PHS")));
    for (const TTabulkaSady& decl : storage::TabulkySady()) {
        if (decl.Skupina == storage::TSkupinaTabulek::Phs) {
            storage::VytvorTabulku(phs, decl);
            FixHeaderStamp(QDir(phs).filePath(decl.Soubor));
            ++written;
            continue;
        }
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
