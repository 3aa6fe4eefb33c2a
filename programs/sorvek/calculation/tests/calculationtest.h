#pragma once
// What the calculation's tests share: a unit opened from a copy in a
// temporary directory, a calculation run over it recording the files
// written and the messages, and a work table read back.
#include "programs/sorvek/calculation/driver.h"

#include "storage/paradox98/tests/fixture.h"

#include "forest/model/settings.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QDir>
#include <QString>
#include <QVariant>

#include <map>
#include <vector>

namespace sorvektest {

using TRadek = std::map<QString, QVariant>;

// Every row of the table in `adresar` as its field values by name (an
// empty value as an invalid QVariant).
inline std::vector<TRadek> Radky(const QString& adresar, const QString& soubor)
{
    platform::db::TTable t;
    t.SetTableName(QDir(adresar).filePath(soubor));
    t.Open();
    std::vector<TRadek> radky;
    for (t.First(); !t.Eof(); t.Next()) {
        TRadek r;
        for (int i = 0; i < t.FieldCount(); ++i)
            r[t.Fields(i).FieldName()] = t.Fields(i).IsNull() ? QVariant() : t.Fields(i).Value();
        radky.push_back(r);
    }
    return radky;
}

class TVypocetTest : public ::testing::Test {
protected:
    // Opens the unit written into tmp/ZDROJ (PHS beside it); the tables go
    // to its Tabulky.
    void Otevri()
    {
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), QDir(tmp.path()).filePath(QStringLiteral("PHS")));
        forest::TNastaveniCelku n;
        n.AdresarNastaveni = tmp.path();
        n.AdresarCiselniku = storagetest::Ciselnik();
        celek = std::make_unique<forest::TLesniCelek>(n);
        QString chyba;
        ASSERT_TRUE(celek->Otevri(data, chyba)) << chyba.toStdString();
        forest::NastaveniModelu().ZasobyBezKury = true;
        nastaveni.AdresarTabulek = QDir(data).filePath(QStringLiteral("Tabulky"));
        nastaveni.AdresarCiselniku = storagetest::Ciselnik();
    }

    // One calculation; `behem` runs at each stand (where "Zruš" is pressed).
    bool Vypocitej(QString& chyba, const std::function<void(sorvek::TVypocet&)>& behem = {})
    {
        sorvek::TUdalostiVypoctu u;
        u.Zapsano = [this](const QString& soubor, int radku) { zapsano[soubor] = radku; };
        u.Zprava = [this](const QString& z) { zpravy << z; };
        sorvek::TVypocet* bezici = nullptr;
        if (behem)
            u.ZpracujUdalosti = [&] { behem(*bezici); };
        sorvek::TVypocet v(nastaveni, u);
        bezici = &v;
        return v.VypocetVsechSestav(*celek, chyba);
    }

    std::vector<TRadek> Radky(const QString& soubor) { return sorvektest::Radky(nastaveni.AdresarTabulek, soubor); }

    QTemporaryDir tmp;
    QString data = QDir(tmp.path()).filePath(QStringLiteral("ZDROJ"));
    std::unique_ptr<forest::TLesniCelek> celek;
    sorvek::TNastaveniVypoctu nastaveni;
    std::map<QString, int> zapsano;
    QStringList zpravy;
};

// A unit generated from `zdroje` and computed once, for the tests of a
// suite that only read what the calculation wrote.
class TSpocitanyCelek : public TVypocetTest {
public:
    void TestBody() override {}
    // False with the message in `chyba` when the calculation failed.
    bool Spocitej(const QString& zdroje, QString& chyba,
                  const std::function<void(sorvek::TNastaveniVypoctu&)>& uprav = {});
    using TVypocetTest::nastaveni;
    using TVypocetTest::Radky;
    using TVypocetTest::tmp;
    using TVypocetTest::zapsano;
    using TVypocetTest::zpravy;
    using TVypocetTest::Vypocitej;
};

// A suite whose unit is computed once before its tests, which only read
// it: `Suite::Zdroje()` names the unit's sources, `Suite::Uprav` may change
// the settings first.
template <class Suite>
class TSpolecnyVypocet : public ::testing::Test {
protected:
    static void Uprav(sorvek::TNastaveniVypoctu&) {}
    static void SetUpTestSuite()
    {
        celek_ = std::make_unique<TSpocitanyCelek>();
        QString chyba;
        ASSERT_TRUE(celek_->Spocitej(Suite::Zdroje(), chyba, &Suite::Uprav)) << chyba.toStdString();
    }
    static void TearDownTestSuite() { celek_.reset(); }
    static inline std::unique_ptr<TSpocitanyCelek> celek_;
};

} // namespace sorvektest

#include "tools/gensamples/unitgenerator.h"

inline bool sorvektest::TSpocitanyCelek::Spocitej(const QString& zdroje, QString& chyba,
                                                  const std::function<void(sorvek::TNastaveniVypoctu&)>& uprav)
{
    storagetest::RegistrujTridy();
    gensamples::GenerateUnit(zdroje, tmp.path());
    Otevri();
    if (uprav)
        uprav(nastaveni);
    return Vypocitej(chyba);
}
