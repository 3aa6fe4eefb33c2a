// Binding the unit object to the source of its recorded kind, and writing
// the header back by kind.
#include "forest/model/unittree.h"
#include "forest/unit/lesnicelek.h"
#include "storage/fst/fstwriter.h"
#include "storage/paradox98/tests/fixture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// A digest of every file of a directory, to tell that nothing was written.
QByteArray Otisk(const QString& adresar)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files, QDir::Name)) {
        QFile soubor(f.filePath());
        if (soubor.open(QIODevice::ReadOnly))
            h.addData(f.fileName().toUtf8() + soubor.readAll());
    }
    return h.result();
}

void Fst(const QString& adresar)
{
    QDir().mkpath(adresar);
    QString chyba;
    for (const auto& [jmeno, sloupce, radek] :
         {std::tuple{"LHC.FST", QStringList{"LHC_KOD", "LHC_NAZ"}, QStringList{"601", "Horní Les"}},
          std::tuple{"PP.FST", QStringList{"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ZAST"},
                     QStringList{"601", "1", "a", "1", "1", "1", "SM", "100"}},
          std::tuple{"BZL.FST", QStringList{"ODD", "DIL", "POR", "BZL", "BZL_P"}, QStringList{"2", "c", "1", "3", "1.50"}},
          std::tuple{"JP.FST", QStringList{"ODD", "DIL", "POR", "JP", "JP_P"}, QStringList{"4", "", "", "1", "0.30"}}}) {
        storage::TZapisovacDatFST z(QDir(adresar).filePath(QLatin1String(jmeno)), sloupce);
        z.PridejRadek(radek);
        ASSERT_TRUE(z.Dokonci(chyba)) << chyba.toStdString();
    }
    ASSERT_TRUE(storage::ZapisKatalogFST(adresar, QStringLiteral("1999"), chyba));
}

// Each kind recorded by the recognition, then bound: the header is read,
// an edit of it is dropped by binding again, and only kind 2 writes the
// header back into its set.
TEST(UnitBinding, ByRecordedKind)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("DATA"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), data + QStringLiteral("/ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), data + QStringLiteral("/PHS"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ97"), tmp.filePath(QStringLiteral("ZDROJ97")));
    Fst(tmp.filePath(QStringLiteral("FST98")));
    QDir().mkpath(tmp.filePath(QStringLiteral("prazdny")));
    QDir().mkpath(tmp.filePath(QStringLiteral("GMB-Oracle")));

    struct {
        QString adresar;
        int druh;
        bool pripojen;   // the unit binds the source itself
        bool zapisuje;   // the header goes back into the source
    } const pripady[] = {
        {data + QStringLiteral("/ZDROJ"), forest::kZdrojParadox98, true, true},
        {tmp.filePath(QStringLiteral("ZDROJ97")), forest::kZdrojParadox97, true, false},
        {tmp.filePath(QStringLiteral("FST98")), forest::kZdrojFST98, true, false},
        {tmp.filePath(QStringLiteral("prazdny")), forest::kZdrojNerozpoznan, false, false},
        {tmp.filePath(QStringLiteral("GMB-Oracle")), 9, false, false},
        {QStringLiteral("ALIAS"), 5, false, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.adresar.toStdString());
        forest::TNastaveniCelku n;
        n.AdresarNastaveni = tmp.path();
        n.AdresarCiselniku = storagetest::Ciselnik();
        forest::TLesniCelek celek(n);
        ASSERT_EQ(celek.ZjistiZdrojDat(false, c.adresar, true), c.druh);
        QString chyba;
        ASSERT_EQ(celek.PripojDleZdroje(chyba), c.pripojen) << chyba.toStdString();
        if (!c.pripojen) {
            EXPECT_TRUE(chyba.isEmpty());
            EXPECT_EQ(celek.LHC(), nullptr);
            EXPECT_TRUE(celek.UlozLHCDleZdroje(chyba)); // nothing to write
            continue;
        }
        forest::TLHC* lhc = celek.LHC();
        ASSERT_NE(lhc, nullptr);
        const QString nazev = lhc->LHC_NAZ;
        EXPECT_FALSE(nazev.isEmpty());
        QStringList zpravy;
        ASSERT_NE(celek.NactiDalsiOddeleni(zpravy), nullptr);

        // Binding again reads the header back; the tree stays.
        lhc->LHC_NAZ = QStringLiteral("Změněný název");
        ASSERT_TRUE(celek.PripojDleZdroje(chyba)) << chyba.toStdString();
        EXPECT_EQ(celek.LHC(), lhc);
        EXPECT_EQ(lhc->LHC_NAZ, nazev);
        EXPECT_NE(celek.NactiDalsiOddeleni(zpravy), nullptr); // the walk starts anew

        lhc->LHC_NAZ = QStringLiteral("Změněný název");
        const QByteArray pred = Otisk(c.adresar);
        ASSERT_TRUE(celek.UlozLHCDleZdroje(chyba)) << chyba.toStdString();
        EXPECT_EQ(Otisk(c.adresar) != pred, c.zapisuje);
        ASSERT_TRUE(celek.PripojDleZdroje(chyba));
        EXPECT_EQ(lhc->LHC_NAZ, c.zapisuje ? QStringLiteral("Změněný název") : nazev);
    }
}

} // namespace
