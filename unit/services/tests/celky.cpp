/*
 * Sets up the units the service tests run on. A sample set is copied first, rows are then appended
 * to the copy, and the unit is opened last on the path the copy returned.
 */
#include "unit/services/tests/celky.h"

#include "platform/db/field.h"
#include "platform/db/table.h"

#include <gtest/gtest.h>

namespace celkytest {

QString KopieVzorku(const QTemporaryDir& tmp, const QString& vzorek)
{
    storagetest::RegistrujTridy();
    const QString zdroj = tmp.filePath(QStringLiteral("DATA/ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QLatin1Char('/') + vzorek, zdroj);
    return zdroj;
}

void PridejRadek(const QString& adresar, const char* tabulka,
                 std::initializer_list<std::pair<const char*, QVariant>> hodnoty)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(tabulka));
    t.Open();
    t.Append();
    for (const auto& [sloupec, hodnota] : hodnoty)
        t.FieldByName(QLatin1String(sloupec)).SetValue(hodnota);
    t.Post();
}

std::unique_ptr<forest::TLesniCelek> OtevriCelek(const QString& zdroj, const QString& nastaveni,
                                                 const QString& adresarPomDat)
{
    forest::TNastaveniCelku n;
    n.AdresarNastaveni = nastaveni;
    n.AdresarCiselniku = storagetest::Ciselnik();
    auto celek = std::make_unique<forest::TLesniCelek>(n);
    celek->SetAdresarPomDat(adresarPomDat);
    QString chyba;
    // A failed open is recorded with the text from chyba but does not stop the test: the unit is
    // still returned, so the caller carries on with one that did not open.
    EXPECT_TRUE(celek->Otevri(zdroj, chyba)) << chyba.toStdString();
    return celek;
}

} // namespace celkytest
