// The sample unit loaded and saved whole into an empty template set keeps
// every column of every table: the saved rows, found by the designations of
// their parents and their own, hold the same values, and an empty column
// stays empty.
#include "platform/db/table.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox98/tests/fixture.h"

#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using storage::TTabulkaSady;

// Columns the sample leaves empty that a save fills on purpose: the writer
// stores the value the element derives when none is stored.
struct TOdvozenySloupec {
    const char* Soubor;
    const char* Sloupec;
    const char* Duvod;
};
constexpr TOdvozenySloupec kOdvozene[] = {
    {"ETAZ.DB", "PROC_HS", "the storey's share of its management set, computed and never read"},
    {"DREVINA.DB", "GEN_KLAS", "the genetic class derived from the species and the storey's age when none is stored"},
    {"DREVINA.DB", "BON_R", "the relative site class converted from the absolute one when none is stored"},
    {"DREVINA.DB", "DR_CBP", "the current increment from the growth tables when none is stored"},
    {"DREVINA.DB", "POC_JEHL", "the needle years, a number kept in a one-letter column: none is 0"},
};

bool Odvozeny(const QString& soubor, const QString& sloupec)
{
    for (const TOdvozenySloupec& o : kOdvozene)
        if (soubor == QLatin1String(o.Soubor) && sloupec.compare(QLatin1String(o.Sloupec), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The saved values of an empty column that the save may give it: a number
// without a value of its own for none (integers, reals and the cells'
// colours) is 0, as the element holds it; a derived column its derived
// value. Any other column keeps exactly what the sample holds.
bool OcekavanyRozdil(const TTabulkaSady& decl, const QString& sloupec, const QStringList& puvodni,
                     const QStringList& ulozene)
{
    if (puvodni.size() != ulozene.size())
        return false;
    const storage::TSloupecSady* s = decl.Sloupec(sloupec);
    const bool cislo = s && s->Typ != QLatin1Char('A');
    for (qsizetype i = 0; i < puvodni.size(); ++i) {
        const bool prazdny = puvodni[i] == QLatin1String("NULL");
        const bool dovoleny = (cislo && ulozene[i] == QLatin1String("0")) || Odvozeny(decl.Soubor, sloupec);
        if (puvodni[i] != ulozene[i] && !(prazdny && dovoleny))
            return false;
    }
    return true;
}

// The rows of every table of a set, each under the path of designations
// that leads to it (IDs and links differ between sets; the path does not).
class TObsahSady {
public:
    explicit TObsahSady(const QString& adresar)
    {
        for (const TTabulkaSady& decl : storage::TabulkySady())
            if (decl.Skupina == storage::TSkupinaTabulek::Data && decl.Soubor != QLatin1String("ID.DB"))
                Tabulka(adresar, decl);
    }

    // "path|column" -> the column's values in the rows of that path, sorted.
    const std::map<QString, QStringList>& Hodnoty(const QString& soubor) const { return hodnoty_.at(soubor); }
    const QStringList& Sloupce(const QString& soubor) const { return sloupce_.at(soubor); }

private:
    void Tabulka(const QString& adresar, const TTabulkaSady& decl)
    {
        platform::db::TTable t;
        t.SetDatabaseName(adresar);
        t.SetTableName(decl.Soubor);
        t.Open();
        QStringList& sloupce = sloupce_[decl.Soubor];
        for (int i = 0; i < t.FieldCount(); ++i)
            sloupce << t.Fields(i).FieldName();
        const QString vazba = decl.Sloupce.front().Jmeno;
        std::map<QString, QStringList>& hodnoty = hodnoty_[decl.Soubor];
        QHash<qint64, QString>& cesty = cesty_[decl.Soubor];
        for (t.First(); !t.Eof(); t.Next()) {
            QString cesta = decl.Rodic.isEmpty()
                                ? QString()
                                : cesty_[decl.Rodic].value(t.FieldByName(vazba).AsInteger(), QStringLiteral("?"));
            // Rows without designation (notes) are told apart by their line number.
            const QString oznaceni = decl.Oznaceni.isEmpty() ? t.FieldByName(QStringLiteral("ID")).AsString()
                                                             : t.FieldByName(decl.Oznaceni).AsString().trimmed();
            cesta += QLatin1Char('/') + oznaceni;
            if (decl.Soubor == QLatin1String("NAVRH.DB"))
                cesta += QLatin1Char(' ') + t.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString().trimmed();
            if (const platform::db::TField* id = t.FindField(QStringLiteral("ID")))
                cesty.insert(id->AsInteger(), cesta);
            for (int i = 0; i < t.FieldCount(); ++i) {
                const platform::db::TField& f = t.Fields(i);
                if (f.FieldName().compare(vazba, Qt::CaseInsensitive) == 0 ||
                    (f.FieldName().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 && !decl.Oznaceni.isEmpty()))
                    continue;
                const QString hodnota = f.IsNull() ? QStringLiteral("NULL") : f.AsString();
                hodnoty[cesta + QLatin1Char('|') + f.FieldName()] << hodnota;
            }
        }
        for (auto& [klic, seznam] : hodnoty)
            seznam.sort();
    }

    std::map<QString, std::map<QString, QStringList>> hodnoty_;
    std::map<QString, QStringList> sloupce_;
    std::map<QString, QHash<qint64, QString>> cesty_;
};

class TableColumns : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite()
    {
        storagetest::RegistrujTridy();
        tmp_ = new QTemporaryDir;
        const QString cil = tmp_->filePath(QStringLiteral("CIL"));
        chyba_ = new QString(storagetest::UlozVzorek(cil, true));
        zdroj_ = new TObsahSady(storagetest::Vzorky() + QStringLiteral("/ZDROJ"));
        ulozeny_ = new TObsahSady(cil);
    }
    static void TearDownTestSuite()
    {
        delete ulozeny_;
        delete zdroj_;
        delete chyba_;
        delete tmp_;
    }

    static QTemporaryDir* tmp_;
    static QString* chyba_;
    static TObsahSady* zdroj_;
    static TObsahSady* ulozeny_;
};

QTemporaryDir* TableColumns::tmp_ = nullptr;
QString* TableColumns::chyba_ = nullptr;
TObsahSady* TableColumns::zdroj_ = nullptr;
TObsahSady* TableColumns::ulozeny_ = nullptr;

// The columns of the table whose saved rows differ from the sample's, one
// line each: path, column, the sample's values and the saved ones.
QStringList Rozdily(const QString& soubor, const TObsahSady& zdroj, const TObsahSady& ulozeny)
{
    QStringList rozdily;
    if (ulozeny.Sloupce(soubor) != zdroj.Sloupce(soubor))
        rozdily << QStringLiteral("columns: ") + zdroj.Sloupce(soubor).join(QLatin1Char(',')) +
                       QStringLiteral(" saved as ") + ulozeny.Sloupce(soubor).join(QLatin1Char(','));
    const std::map<QString, QStringList>& puvodni = zdroj.Hodnoty(soubor);
    const std::map<QString, QStringList>& ulozene = ulozeny.Hodnoty(soubor);
    const TTabulkaSady& decl = *storage::TabulkaSady(soubor);
    for (const auto& [klic, hodnoty] : puvodni) {
        const auto it = ulozene.find(klic);
        const QStringList ulozeno = it == ulozene.end() ? QStringList{QStringLiteral("(no row)")} : it->second;
        if (!OcekavanyRozdil(decl, klic.section(QLatin1Char('|'), 1), hodnoty, ulozeno))
            rozdily << klic + QStringLiteral(": ") + hodnoty.join(QLatin1Char(',')) + QStringLiteral(" saved as ") +
                           ulozeno.join(QLatin1Char(','));
    }
    for (const auto& [klic, hodnoty] : ulozene)
        if (!puvodni.count(klic))
            rozdily << klic + QStringLiteral(": a row the sample lacks");
    return rozdily;
}

TEST_P(TableColumns, EveryColumnOfEveryRowKeepsItsValueAndEmptyStaysEmpty)
{
    ASSERT_EQ(chyba_->toStdString(), std::string());
    const QString soubor = QString::fromStdString(GetParam());
    ASSERT_FALSE(zdroj_->Hodnoty(soubor).empty()) << "the sample has rows in every table";
    const QStringList rozdily = Rozdily(soubor, *zdroj_, *ulozeny_);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(QLatin1Char('\n')).toStdString();
}

std::vector<std::string> DatoveTabulky()
{
    std::vector<std::string> tabulky;
    for (const TTabulkaSady& decl : storage::TabulkySady())
        if (decl.Skupina == storage::TSkupinaTabulek::Data && decl.Soubor != QLatin1String("ID.DB"))
            tabulky.push_back(decl.Soubor.toStdString());
    return tabulky;
}

INSTANTIATE_TEST_SUITE_P(SampleSavedWhole, TableColumns, ::testing::ValuesIn(DatoveTabulky()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

} // namespace
