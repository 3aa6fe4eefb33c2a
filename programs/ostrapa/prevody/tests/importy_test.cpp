// The imports of exchange sets: each export read back into a new set, the
// 2000 set's volumes under bark made over bark again, a kept target given
// no compartment twice, a failing store leaving the target as it was.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/ramec.h"
#include "forest/model/settings.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);

std::map<QString, QByteArray> Otisk(const QString& adresar)
{
    std::map<QString, QByteArray> o;
    QDirIterator it(adresar, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        o[QDir(adresar).relativeFilePath(f.fileName())] = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    return o;
}

void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// The whole stock of the species rows of a set, m³.
double Zasoba(const QString& sada)
{
    platform::db::TTable t;
    t.SetTableName(QDir(sada).filePath(QStringLiteral("DREVINA.DB")));
    t.SetReadOnly(true);
    t.Open();
    double soucet = 0;
    for (t.First(); !t.Eof(); t.Next())
        soucet += t.FieldByName(QStringLiteral("DR_ZAS_CELK")).AsFloat();
    return soucet;
}

class Importy : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(Program({}));
        QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), Program(QStringLiteral("PRAZDDATA")));
        for (const char* ini : {"zevlo.ini", "UnivExp.ini"})
            QFile::copy(kVzorky + QLatin1Char('/') + QLatin1String(ini), Program(QLatin1String(ini)));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), Cesta(QStringLiteral("data/ZDROJ")));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ97"), Cesta(QStringLiteral("data/ZDROJ97")));
        Kopiruj(kVzorky + QStringLiteral("/PHS"), Cesta(QStringLiteral("data/PHS")));
    }
    QString Cesta(const QString& jmeno) const { return QDir(t_.path()).filePath(jmeno); }
    QString Program(const QString& jmeno) const { return QDir(Cesta(QStringLiteral("program"))).filePath(jmeno); }
    int Spust(const QStringList& argumenty, QString* chyby = nullptr, QString* posledni = nullptr) const
    {
        QString vystup, e;
        QTextStream out(&vystup), err(&e);
        const int kod = ostrapa::SpustDavku(
            QStringList{QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"), QStringLiteral("--batch")} + argumenty,
            Program({}), out, err);
        out.flush();
        err.flush();
        if (chyby)
            *chyby = e;
        if (posledni)
            *posledni = vystup.trimmed().section(QLatin1Char('\n'), -1);
        return kod;
    }
    // The exchange set the export writes, moved to `kam`.
    void Exportuj(const QString& prevod, const QString& zdroj, const QString& kam) const
    {
        QString chyby;
        ASSERT_EQ(Spust({prevod, Cesta(zdroj)}, &chyby), 0) << chyby.toStdString();
        ASSERT_TRUE(QDir().rename(Cesta(zdroj + QStringLiteral("/PLAVA")), Cesta(kam)));
    }
    QTemporaryDir t_;
};

TEST_F(Importy, EachExportReadsBackIntoANewSet)
{
    Exportuj(QStringLiteral("export98"), QStringLiteral("data/ZDROJ"), QStringLiteral("P98"));
    Exportuj(QStringLiteral("export2000"), QStringLiteral("data/ZDROJ"), QStringLiteral("P2000"));
    Exportuj(QStringLiteral("export97"), QStringLiteral("data/ZDROJ97"), QStringLiteral("P97"));
    struct Pripad {
        QString Prevod, Plava, Vzor;
        int Generace;
        QString Konec;
    };
    const Pripad pripady[] = {
        {QStringLiteral("plava98"), QStringLiteral("P98"), QStringLiteral("data/ZDROJ"), 2, QStringLiteral("Operace provedena")},
        {QStringLiteral("plava2000"), QStringLiteral("P2000"), QStringLiteral("data/ZDROJ"), 2,
         QStringLiteral("Import ze standardu 2000 proveden.")},
        {QStringLiteral("plava97"), QStringLiteral("P97"), QStringLiteral("data/ZDROJ97"), 1, QStringLiteral("Operace provedena")},
    };
    for (const Pripad& p : pripady) {
        const QString cil = Cesta(QStringLiteral("data/N") + p.Plava);
        QString chyby, konec;
        ASSERT_EQ(Spust({p.Prevod, Cesta(p.Plava), cil}, &chyby, &konec), 0) << p.Prevod.toStdString() << chyby.toStdString();
        EXPECT_EQ(konec, p.Konec);
        EXPECT_EQ(forest::RozpoznejZdroj(cil), p.Generace);
        EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Cesta(p.Vzor))) << p.Prevod.toStdString();
        EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury) << p.Prevod.toStdString();
    }
    // The 2000 set holds volumes under bark: read back over bark, each
    // species within the rounding of two conversions.
    const double puvodni = Zasoba(Cesta(QStringLiteral("data/ZDROJ")));
    ASSERT_GT(puvodni, 0);
    EXPECT_NEAR(Zasoba(Cesta(QStringLiteral("data/NP2000"))), puvodni, puvodni * 0.005);
    EXPECT_NEAR(Zasoba(Cesta(QStringLiteral("data/NP98"))), puvodni, puvodni * 0.005);
}

// Every run below is refused or fails: the target stays as it was.
TEST_F(Importy, ARefusedOrFailedImportLeavesTheTargetAsItWas)
{
    Exportuj(QStringLiteral("export98"), QStringLiteral("data/ZDROJ"), QStringLiteral("P98"));
    Exportuj(QStringLiteral("export2000"), QStringLiteral("data/ZDROJ"), QStringLiteral("P2000"));
    const QString plny = Cesta(QStringLiteral("data/CIL"));
    Kopiruj(Cesta(QStringLiteral("data/ZDROJ")), plny);
    const QString ano = ostrapa::kDotazVymazani + QStringLiteral("=Ano");
    struct Pripad {
        const char* Nazev;
        QStringList Argumenty;
        int Kod;
        QString Text;
    };
    const Pripad pripady[] = {
        {"the 2000 set adds compartments the target holds", {QStringLiteral("plava2000"), Cesta(QStringLiteral("P2000")), plny}, 1,
         QStringLiteral("již obsahuje oddělení 1, 2")},
        {"plava98 asks first", {QStringLiteral("plava98"), Cesta(QStringLiteral("P98")), plny}, 4, QStringLiteral("DOTAZ ") + ostrapa::kDotazVymazani},
        {"plava98 fails after 1", {QStringLiteral("plava98"), Cesta(QStringLiteral("P98")), plny, QStringLiteral("--odpoved"), ano, QStringLiteral("--selhat-po"), QStringLiteral("1")}, 2,
         QStringLiteral("na disku není místo")},
        {"a 98 set is no 2000 set", {QStringLiteral("plava2000"), Cesta(QStringLiteral("P98")), plny}, 1, QStringLiteral("neobsahuje data PLAVA 2000")},
        {"no directory", {QStringLiteral("plava98"), Cesta(QStringLiteral("neni")), plny}, 1, QStringLiteral("Adresář PLAVA \"")},
    };
    const auto pred = Otisk(plny);
    for (const Pripad& p : pripady) {
        QString chyby;
        EXPECT_EQ(Spust(p.Argumenty, &chyby), p.Kod) << p.Nazev << "\n" << chyby.toStdString();
        EXPECT_TRUE(chyby.contains(p.Text)) << p.Nazev << "\n" << chyby.toStdString();
        EXPECT_EQ(Otisk(plny), pred) << p.Nazev;
        EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury) << p.Nazev;
    }
}

} // namespace
