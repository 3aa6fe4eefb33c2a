// The list reports in Word over the list unit's tables, through the
// templates the build writes beside the program, read back with
// python-docx cell by cell.
#include "programs/sorvek/lists/word.h"

#include "programs/sorvek/calculation/tests/calculationtest.h"
#include "platform/db/writebatch.h"
#include "platform/text/numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The document's tables and paragraphs as JSON, read by python-docx.
QString Precti(const QString& dokument)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(SORVEK_DOCXDUMP), dokument});
    p.waitForFinished(30000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class SorvekWord : public sorvektest::TSpolecnyVypocet<SorvekWord> {
public:
    static QString Zdroje() { return QStringLiteral(SORVEK_LISTS_UNIT); }

protected:
    void SetUp() override
    {
        w.AdresarSablon = QStringLiteral(SORVEK_TEMPLATES);
        w.AdresarTabulek = celek_->nastaveni.AdresarTabulek;
        w.NazevLHC = QStringLiteral("Seznamový celek");
        w.Od = QStringLiteral("2021");
        w.Do = QStringLiteral("2030");
    }

    // Writes the item; its document's tables (table, row, cell) and paragraphs.
    QJsonObject Zapis(int polozka)
    {
        QString chyba;
        EXPECT_TRUE(sorvek::ZapisSeznamDoWordu(polozka, w, chyba)) << chyba.toStdString();
        const QString dokument = QDir(w.AdresarTabulek).filePath(sorvek::DokumentPolozky(polozka));
        return QJsonDocument::fromJson(Precti(dokument).toUtf8()).object();
    }
    static QString Bunka(const QJsonObject& d, int t, int r, int c)
    {
        return d[QStringLiteral("tables")].toArray()[t - 1].toArray()[r - 1].toArray()[c - 1].toString();
    }
    static int Radku(const QJsonObject& d, int t) { return int(d[QStringLiteral("tables")].toArray()[t - 1].toArray().size()); }
    static int Tabulek(const QJsonObject& d) { return int(d[QStringLiteral("tables")].toArray().size()); }
    static QString Cislo(const char* x) { return QString::fromLatin1(x).replace(QLatin1Char('.'), platform::DecimalSeparator()); }

    // A table of its own in a directory of its own, the list rows given.
    void Tabulka(const QString& soubor, const std::vector<std::pair<const char*, platform::db::TFieldType>>& pole,
                 const std::vector<QVariantList>& radky)
    {
        w.AdresarTabulek = vlastni.path();
        platform::db::TTable t;
        t.SetTableName(QDir(vlastni.path()).filePath(soubor));
        for (const auto& [jmeno, typ] : pole)
            t.FieldDefs().Add(QLatin1String(jmeno), typ, typ == platform::db::TFieldType::ftString ? 40 : 0);
        t.CreateTable();
        t.Open();
        {
            // The rows written once, not a post at a time.
            platform::db::TWriteBatch davka(t.FilePath());
            for (const QVariantList& r : radky) {
                t.Append();
                for (int i = 0; i < r.size(); ++i)
                    t.Fields(i).SetValue(r[i]);
                t.Post();
            }
            davka.Commit();
        }
        t.Close();
    }

    QTemporaryDir vlastni;
    sorvek::TWordSeznamu w;
};

using platform::db::TFieldType;

// One table a district, on pages of their own; a district of four storeys
// grows its table by three copies of the record rows.
TEST_F(SorvekWord, MeliorativeSpeciesByDistrict)
{
    std::vector<std::pair<const char*, TFieldType>> pole = {
        {"OKRES", TFieldType::ftInteger}, {"LHC_NAZ", TFieldType::ftString}, {"Platnost", TFieldType::ftString},
        {"Okr_nazev", TFieldType::ftString}, {"Odd", TFieldType::ftInteger}, {"Dil", TFieldType::ftString},
        {"Por", TFieldType::ftString}, {"Skup", TFieldType::ftString}, {"Etaz", TFieldType::ftString},
        {"ETAZ_PS", TFieldType::ftFloat}, {"HS", TFieldType::ftInteger}, {"LT", TFieldType::ftString},
        {"MZDDleHS", TFieldType::ftFloat}, {"MZD", TFieldType::ftFloat}, {"Poznamka", TFieldType::ftString}};
    std::vector<QVariantList> radky;
    const auto radek = [&](int okres, int odd, double mzd) {
        radky.push_back({okres, QStringLiteral("Celek"), QStringLiteral("2021-2030"), QStringLiteral("Úřad %1").arg(okres), odd,
                         QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1a1"), QStringLiteral(" 1 "), 3.5, 53,
                         QStringLiteral("5K2"), 25.0, mzd, QStringLiteral("chybí buk ")});
    };
    radek(1, 1, 10);
    for (int i = 0; i < 4; ++i)
        radek(2, 2 + i, 32.6);
    radek(3, 9, 0);
    Tabulka(QStringLiteral("TBMelDr1.DB"), pole, radky);
    const QJsonObject d = Zapis(8);
    ASSERT_EQ(Tabulek(d), 3);
    EXPECT_EQ(Bunka(d, 2, 1, 5), QStringLiteral("Úřad 2"));
    EXPECT_EQ(Radku(d, 1), 7);
    EXPECT_EQ(Radku(d, 2), 13);
    EXPECT_EQ(Bunka(d, 2, 12, 1), QStringLiteral("5"));
    EXPECT_EQ(Bunka(d, 2, 12, 10), QStringLiteral("33"));
    EXPECT_EQ(Bunka(d, 1, 6, 5), QStringLiteral("1"));
    EXPECT_EQ(Bunka(d, 1, 6, 6), QStringLiteral("      ") + Cislo("3.50"));
    EXPECT_EQ(Bunka(d, 1, 7, 2), QStringLiteral("chybí buk "));
    EXPECT_EQ(Bunka(d, 3, 6, 1), QStringLiteral("9"));
}

// A table a paragraph; the heading names it, with unplaced felling its suffix.
TEST_F(SorvekWord, FellingDeviations)
{
    const QJsonObject umistena = Zapis(9);
    ASSERT_EQ(Tabulek(umistena), 2);
    EXPECT_TRUE(Bunka(umistena, 1, 2, 1).contains(QStringLiteral("§31 odstavec 2")));
    EXPECT_TRUE(Bunka(umistena, 2, 2, 1).contains(QStringLiteral("§33 odstavec 4")));
    EXPECT_EQ(Radku(umistena, 2), 8);
    EXPECT_EQ(Bunka(umistena, 2, 7, 4), QStringLiteral("8b1"));
    EXPECT_EQ(Bunka(umistena, 2, 8, 1), QStringLiteral("Důvod:"));
    EXPECT_EQ(Bunka(umistena, 1, 6, 2), QStringLiteral("sucho "));
    const QJsonObject vcetne = Zapis(10);
    EXPECT_TRUE(Bunka(vcetne, 2, 2, 1).endsWith(QStringLiteral(" (včetně neumístěných těžeb)")));
    EXPECT_FALSE(Bunka(umistena, 2, 2, 1).contains(QStringLiteral("včetně")));
}

// Kind 1: the storey and species rows of bare land only, under its title;
// the table ends with one empty row.
TEST_F(SorvekWord, AfforestationOfOneKind)
{
    const QJsonObject d = Zapis(12);
    EXPECT_EQ(Bunka(d, 1, 2, 1), QStringLiteral("Zalesnění holin"));
    ASSERT_EQ(Radku(d, 1), 7);
    EXPECT_EQ(Bunka(d, 1, 5, 4), QStringLiteral("7a2"));
    EXPECT_EQ(Bunka(d, 1, 5, 7).trimmed(), Cislo("0.70"));
    EXPECT_EQ(Bunka(d, 1, 6, 8), QStringLiteral("SM"));
    EXPECT_TRUE(Bunka(d, 1, 6, 7).isEmpty());
    EXPECT_TRUE(Bunka(d, 1, 7, 4).isEmpty());
    EXPECT_EQ(Bunka(Zapis(11), 1, 2, 1), QStringLiteral("Plánované zalesnění"));
}

// A long list (rows filled in pieces of a few dozen, the older pieces
// joined while the newer are filled): every record in its own row, in
// order; the table ends with the one empty row.
TEST_F(SorvekWord, LongListsKeepEveryRowInPlace)
{
    constexpr int kZaznamu = 150;
    std::vector<QVariantList> radky;
    for (int i = 1; i <= kZaznamu; ++i)
        radky.push_back({QStringLiteral("Celek"), QStringLiteral("2021-2030"), i, QStringLiteral("a"), QStringLiteral("1"),
                         QStringLiteral("%1a1").arg(i), QStringLiteral("x%1").arg(i), 1, 0.5 * i, QStringLiteral("SM"), 100, 0.5 * i});
    Tabulka(QStringLiteral("TBHolina.DB"),
            {{"LHC_NAZ", TFieldType::ftString}, {"Platnost", TFieldType::ftString}, {"Odd", TFieldType::ftInteger},
             {"Dil", TFieldType::ftString}, {"Por", TFieldType::ftString}, {"Skup", TFieldType::ftString},
             {"StareOzn", TFieldType::ftString}, {"Zp_zal", TFieldType::ftInteger}, {"PlochZal", TFieldType::ftFloat},
             {"Drev", TFieldType::ftString}, {"Procento", TFieldType::ftInteger}, {"PlochDrev", TFieldType::ftFloat}},
            radky);
    const QJsonObject d = Zapis(11);
    ASSERT_EQ(Radku(d, 1), 4 + kZaznamu + 1);
    const QJsonArray tabulka = d[QStringLiteral("tables")].toArray()[0].toArray();
    for (int i = 1; i <= kZaznamu; ++i) {
        const QJsonArray radek = tabulka[3 + i].toArray();
        EXPECT_EQ(radek[0].toString(), QString::number(i));
        EXPECT_EQ(radek[3].toString(), QStringLiteral("%1a1").arg(i));
        EXPECT_EQ(radek[6].toString().trimmed(), platform::FormatFixed(0.5 * i, 2)) << i;
    }
    EXPECT_TRUE(Bunka(d, 1, 4 + kZaznamu + 1, 4).isEmpty());
}

// By species in the order of their codes, the totals and the shares of
// conifers and broadleaves; an empty list inserts no rows and writes zeros.
TEST_F(SorvekWord, AfforestationBySpeciesAndTheEmptyList)
{
    const QJsonObject d = Zapis(15);
    ASSERT_EQ(Radku(d, 1), 13);
    EXPECT_EQ(Bunka(d, 1, 5, 1), QStringLiteral("SM"));
    EXPECT_EQ(Bunka(d, 1, 8, 1), QStringLiteral("BK"));
    EXPECT_EQ(Bunka(d, 1, 11, 5), Cislo("1.20"));
    EXPECT_EQ(Bunka(d, 1, 11, 6), Cislo("100.0"));
    EXPECT_EQ(Bunka(d, 1, 12, 5), Cislo("0.70"));
    EXPECT_EQ(Bunka(d, 1, 12, 6), Cislo("58.3"));
    EXPECT_EQ(Bunka(d, 1, 13, 6), Cislo("41.7"));
    Tabulka(QStringLiteral("TBZalDre.DB"),
            {{"DREV", TFieldType::ftString}, {"LHC_NAZ", TFieldType::ftString}, {"Platnost", TFieldType::ftString},
             {"PlochHol", TFieldType::ftFloat}, {"PlochVyl", TFieldType::ftFloat}, {"PlochTez", TFieldType::ftFloat},
             {"PlochCel", TFieldType::ftFloat}, {"Jehl", TFieldType::ftBoolean}, {"Kod", TFieldType::ftInteger},
             {"ProcPloCel", TFieldType::ftFloat}},
            {});
    const QJsonObject prazdny = Zapis(15);
    ASSERT_EQ(Radku(prazdny, 1), 10);
    EXPECT_EQ(Bunka(prazdny, 1, 8, 5), Cislo("0.00"));
    EXPECT_EQ(Bunka(prazdny, 1, 8, 6), Cislo("0.0"));
    EXPECT_EQ(Bunka(prazdny, 1, 9, 6), Cislo("0.0"));
}

// The phenotype classes row by row; a table of an older layout writes no document.
TEST_F(SorvekWord, PhenotypeClassesAndAnOlderTable)
{
    const QJsonObject d = Zapis(16);
    ASSERT_EQ(Radku(d, 1), 9);
    EXPECT_EQ(Bunka(d, 1, 7, 9), QStringLiteral("SM"));
    EXPECT_EQ(Bunka(d, 1, 7, 10), QStringLiteral("A"));
    EXPECT_EQ(Bunka(d, 1, 7, 13).trimmed(), Cislo("3.40"));
    Tabulka(QStringLiteral("TBGenKl.DB"), {{"Okres", TFieldType::ftInteger}, {"Drev", TFieldType::ftString}}, {{1, QStringLiteral("SM")}});
    QString chyba;
    bool preskocit = false;
    EXPECT_FALSE(sorvek::ZapisSeznamDoWordu(16, w, chyba, &preskocit));
    EXPECT_TRUE(preskocit);
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Sestava Fenotypově hodnotné porosty\r\nvyžaduje nové položky."))) << chyba.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(w.AdresarTabulek).filePath(QStringLiteral("SGenKl.docx"))));
}

// Compartments 7 (four rows) and 8 (one): data, subtotal, empty row each,
// then "Celkem:"; a cancel after the first record ends the first group and
// labels the total "Mezisoučet:"; an empty list keeps only the total row.
TEST_F(SorvekWord, ThinningListGroupsCancelAndEmpty)
{
    const QJsonObject d = Zapis(17);
    ASSERT_EQ(Radku(d, 1), 15);
    EXPECT_EQ(Bunka(d, 1, 1, 1), QStringLiteral("Seznamový celek"));
    EXPECT_EQ(Bunka(d, 1, 1, 3), QStringLiteral("2021-2030"));
    EXPECT_EQ(Bunka(d, 1, 9, 1), QStringLiteral("Celkem za oddělení:"));
    EXPECT_EQ(Bunka(d, 1, 9, 2), QStringLiteral("7"));
    EXPECT_EQ(Bunka(d, 1, 9, 4), Cislo("3.00"));
    EXPECT_TRUE(Bunka(d, 1, 10, 1).isEmpty());
    EXPECT_EQ(Bunka(d, 1, 11, 4), QStringLiteral("8b1"));
    EXPECT_EQ(Bunka(d, 1, 12, 2), QStringLiteral("8"));
    EXPECT_EQ(Bunka(d, 1, 14, 1), QStringLiteral("Celkem:"));
    EXPECT_EQ(Bunka(d, 1, 14, 5).trimmed(), Cislo("3.00"));
    w.Preruseno = [] { return true; };
    const QJsonObject prerusena = Zapis(17);
    ASSERT_EQ(Radku(prerusena, 1), 12);
    EXPECT_EQ(Bunka(prerusena, 1, 11, 1), QStringLiteral("Mezisoučet:"));
    EXPECT_TRUE(prerusena[QStringLiteral("paragraphs")].toArray().last().toString() == QStringLiteral("Sestava je nedokončená."));
    w.Preruseno = {};
    Tabulka(QStringLiteral("TABVYCHO.DB"),
            {{"POddel", TFieldType::ftString}, {"Oddel", TFieldType::ftString}, {"Dilec", TFieldType::ftString},
             {"Porost", TFieldType::ftString}, {"PorSk", TFieldType::ftString}, {"Etaz", TFieldType::ftString},
             {"PloPor", TFieldType::ftFloat}, {"Probir", TFieldType::ftFloat}, {"Prorez", TFieldType::ftFloat},
             {"Naleh", TFieldType::ftInteger}, {"PocZas", TFieldType::ftInteger}},
            {});
    const QJsonObject prazdny = Zapis(17);
    ASSERT_EQ(Radku(prazdny, 1), 6);
    EXPECT_EQ(Bunka(prazdny, 1, 6, 1), QStringLiteral("Celkem:"));
    EXPECT_EQ(Bunka(prazdny, 1, 6, 4).trimmed(), Cislo("0.00"));
}

// A missing template is named and nothing is written.
TEST_F(SorvekWord, MissingTemplate)
{
    const QTemporaryDir prazdny;
    w.AdresarSablon = prazdny.path();
    QFile::remove(QDir(w.AdresarTabulek).filePath(QStringLiteral("SZalDr.docx")));
    QString chyba;
    bool preskocit = true;
    EXPECT_FALSE(sorvek::ZapisSeznamDoWordu(15, w, chyba, &preskocit));
    EXPECT_FALSE(preskocit);
    EXPECT_TRUE(chyba.contains(QStringLiteral("fZalDr.docx"))) << chyba.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(w.AdresarTabulek).filePath(QStringLiteral("SZalDr.docx"))));
}

} // namespace
