// Every value of a unit kept byte for byte on its way through the load,
// the whole save and the exchange-file export (1999 and 2000 layouts): the
// sample unit and a generated larger one give the same files as recorded
// in hodnoty.txt (a SHA-256 per produced file). The printed trees of the
// loaded and of the saved set stand beside the files, so a change of the
// tables' block layout alone shows as a change of the table files only.
//
// VARDO_HODNOTY_VYPIS=DIR writes the produced files into DIR/<case>/ and
// their list into DIR/hodnoty.txt (to look at a difference, or to record
// the list anew after a deliberate change of the files).
#include "tools/gensamples/unitgenerator.h"
#include "tools/gensamples/unitgenerator97.h"
#include "tools/lhcinfo/tests/beh.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using lhcinfotest::kVzorky;
using lhcinfotest::Spust;
using lhcinfotest::TBeh;
using lhcinfotest::Zaklad;

// Produced file ("case/name") → its bytes.
using TSoubory = std::map<QString, QByteArray>;

// The catalogue of an exchange set names each file's date, the day of the
// export: that date is left out.
QByteArray BezDnuExportu(const QString& jmeno, QByteArray obsah)
{
    if (jmeno.compare(QLatin1String("KATALOG.FST"), Qt::CaseInsensitive) == 0)
        obsah = QString::fromLatin1(obsah)
                    .replace(QRegularExpression(QStringLiteral(",\\d{1,2}\\.\\d{1,2}\\.\\d{4}\r\n")), QStringLiteral(",DATUM\r\n"))
                    .toLatin1();
    return obsah;
}

void PridejAdresar(TSoubory& soubory, const QString& pripad, const QString& adresar)
{
    QDirIterator it(adresar, QDir::Files);
    while (it.hasNext()) {
        const QString cesta = it.next();
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << cesta.toStdString();
        soubory[pripad + QLatin1Char('/') + it.fileName()] = BezDnuExportu(it.fileName(), f.readAll());
    }
}

TBeh SpustUspesne(const QStringList& argumenty)
{
    const TBeh b = Spust(Zaklad() << argumenty);
    EXPECT_EQ(b.Kod, 0) << argumenty.join(QLatin1Char(' ')).toStdString() << "\n" << b.Chyby.toStdString();
    return b;
}

struct TPripad {
    const char* Nazev;
    int Kopii;       // copies of the sample in the unit
    bool Generace97; // the first-generation set (exported in the 1999 layout only)
};

// The files a case produces: the tree of the source as loaded, the saved
// set and its tree, and the exchange sets written from the saved set.
TSoubory Vyrob(const TPripad& p)
{
    TSoubory soubory;
    QTemporaryDir tmp;
    const QString zdroje = QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit");
    const QString pripad = QLatin1String(p.Nazev);
    lhcinfotest::Kopiruj(kVzorky + QStringLiteral("/PHS"), tmp.filePath(QStringLiteral("PHS"))); // the management sets
    if (p.Generace97) {
        gensamples::GenerateUnit97(zdroje, tmp.path(), p.Kopii);
        const QString zdroj = tmp.filePath(QStringLiteral("ZDROJ97"));
        soubory[pripad + QStringLiteral("/strom.txt")] = SpustUspesne({QStringLiteral("--strom"), zdroj}).Vystup.toUtf8();
        SpustUspesne({QStringLiteral("--nastaveni"), kVzorky, QStringLiteral("--fst"), QStringLiteral("1999"), zdroj});
        PridejAdresar(soubory, pripad + QStringLiteral("/fst1999"), QDir(zdroj).filePath(QStringLiteral("PLAVA")));
        return soubory;
    }
    gensamples::GenerateUnit(zdroje, tmp.path(), p.Kopii);
    const QString zdroj = tmp.filePath(QStringLiteral("ZDROJ"));
    const QString cil = tmp.filePath(QStringLiteral("ULOZENO"));
    soubory[pripad + QStringLiteral("/strom.txt")] = SpustUspesne({QStringLiteral("--strom"), zdroj}).Vystup.toUtf8();
    SpustUspesne({QStringLiteral("--uloz"), cil, zdroj});
    PridejAdresar(soubory, pripad + QStringLiteral("/ulozeno"), cil);
    soubory[pripad + QStringLiteral("/ulozeno-strom.txt")] = SpustUspesne({QStringLiteral("--strom"), cil}).Vystup.toUtf8();
    for (const char* verze : {"1999", "2000"}) {
        const QString plava = QDir(cil).filePath(QStringLiteral("PLAVA"));
        QDir(plava).removeRecursively();
        SpustUspesne({QStringLiteral("--nastaveni"), kVzorky, QStringLiteral("--fst"), QLatin1String(verze), cil});
        PridejAdresar(soubory, pripad + QStringLiteral("/fst") + QLatin1String(verze), plava);
    }
    return soubory;
}

// The recorded list: "case/name<TAB>sha256" a line.
std::map<QString, QString> Zaznamenane()
{
    std::map<QString, QString> otisky;
    QFile f(QStringLiteral(VARDO_HODNOTY_OTISKY));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName().toStdString();
    for (const QString& radek : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        otisky[radek.section(QLatin1Char('\t'), 0, 0)] = radek.section(QLatin1Char('\t'), 1);
    return otisky;
}

QString Otisk(const QByteArray& obsah)
{
    return QString::fromLatin1(QCryptographicHash::hash(obsah, QCryptographicHash::Sha256).toHex());
}

void Vypis(const TSoubory& soubory, const QString& adresar)
{
    QString seznam;
    for (const auto& [jmeno, obsah] : soubory) {
        const QString cesta = QDir(adresar).filePath(jmeno);
        QDir().mkpath(QFileInfo(cesta).path());
        QFile f(cesta);
        if (f.open(QIODevice::WriteOnly))
            f.write(obsah);
        seznam += jmeno + QLatin1Char('\t') + Otisk(obsah) + QLatin1Char('\n');
    }
    QFile f(QDir(adresar).filePath(QStringLiteral("hodnoty.txt")));
    if (f.open(QIODevice::WriteOnly))
        f.write(seznam.toUtf8());
}

TEST(LhcInfoHodnoty, LoadSaveAndExportKeepEveryByte)
{
    const TPripad pripady[] = {
        {"vzorek", 1, false},
        {"celek300", 12, false},
        {"vzorek97", 1, true},
    };
    TSoubory soubory;
    for (const TPripad& p : pripady)
        soubory.merge(Vyrob(p));
    if (const QByteArray vypis = qgetenv("VARDO_HODNOTY_VYPIS"); !vypis.isEmpty())
        Vypis(soubory, QString::fromLocal8Bit(vypis));
    const std::map<QString, QString> zaznamenane = Zaznamenane();
    for (const auto& [jmeno, obsah] : soubory) {
        const auto it = zaznamenane.find(jmeno);
        if (it == zaznamenane.end())
            ADD_FAILURE() << "a file not recorded: " << jmeno.toStdString();
        else
            EXPECT_EQ(Otisk(obsah).toStdString(), it->second.toStdString()) << jmeno.toStdString();
    }
    for (const auto& [jmeno, otisk] : zaznamenane)
        EXPECT_TRUE(soubory.contains(jmeno)) << "a recorded file not produced: " << jmeno.toStdString();
}

} // namespace
