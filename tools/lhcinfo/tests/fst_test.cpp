// lhcinfo on a directory of exchange files (the 1999 catalogue).
#include "tools/lhcinfo/lhcinfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Zapis(const QTemporaryDir& tmp, const char* jmeno, const QByteArray& obsah)
{
    QFile f(tmp.filePath(QLatin1String(jmeno)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

TEST(LhcInfoFst, LoadsTheUnitOfAnExchangeDirectory)
{
    QTemporaryDir tmp;
    Zapis(tmp, "LHC.FST", "@\r\n&\r\n2\r\nLHC_KOD\r\nLHC_NAZ\r\n1\r\n601@Les\r\n");
    Zapis(tmp, "PP.FST",
          "@\r\n&\r\n8\r\nLHC_KOD\r\nODD\r\nDIL\r\nPOR\r\nPSK\r\nETAZ\r\nDR_ZKR\r\nZAST\r\n3\r\n"
          "601@1@a@1@1@1@SM@60\r\n601@1@a@1@1@1@BK@40\r\n601@2@a@1@1@1@BK@100\r\n");
    Zapis(tmp, "BZL.FST", "@\r\n&\r\n4\r\nODD\r\nDIL\r\nPOR\r\nBZL\r\n1\r\n2@a@1@3\r\n");
    Zapis(tmp, "JP.FST", "@\r\n&\r\n4\r\nODD\r\nDIL\r\nPOR\r\nJP\r\n1\r\n5@@@1"); // the last line without CR LF
    Zapis(tmp, "KATALOG.FST", "1999\r\n,\r\n0\r\n");
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = lhcinfo::Spust({tmp.path()}, out, err);
    out.flush();
    err.flush();
    ASSERT_EQ(kod, 0) << chyby.toStdString();
    const QStringList radky = vystup.split(QLatin1Char('\n'));
    for (const char* radek : {"DruhZdrojeDat\t4", "LHC_KOD\t601", "LHC_NAZ\tLes", "TOddeleni\t3", "TDrevina\t3", "TBezlesi\t1",
                              "TJinyPozemek\t1"})
        EXPECT_TRUE(radky.contains(QLatin1String(radek))) << radek << "\n" << vystup.toStdString();
}

} // namespace

namespace {

struct TBehFst {
    int Kod;
    QStringList Radky;
    QString Chyby;
};

TBehFst SpustFst(const QStringList& argumenty)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = lhcinfo::Spust(argumenty, out, err);
    out.flush();
    err.flush();
    return {kod, vystup.split(QLatin1Char('\n')), chyby};
}

const QString kVzorkyFst = QStringLiteral(VARDO_SAMPLES_DIR);

QStringList CiselnikFst() { return {QStringLiteral("--ciselnik"), kVzorkyFst + QStringLiteral("/CISELNIK")}; }

// The summary lines the exchange files carry (the other kinds of rows and
// the origin of the data are not in them).
QStringList Souhrn(const QStringList& radky)
{
    QStringList vysledek;
    for (const char* jmeno : {"LHC_KOD", "LHC_NAZ", "TOddeleni", "TDilec", "TPorost", "TPorostniSkupina", "TEtaz",
                              "TDrevina", "TBezlesi", "TJinyPozemek", "PSK_P"})
        for (const QString& r : radky)
            if (r.startsWith(QLatin1String(jmeno) + QLatin1Char('\t')))
                vysledek << r;
    return vysledek;
}

TEST(LhcInfoFst, SampleExportedAndLoadedBackGivesTheSameSummary)
{
    QTemporaryDir tmp;
    const QString cil = tmp.filePath(QStringLiteral("PLAVA"));
    const TBehFst puvodni = SpustFst(CiselnikFst() << QStringLiteral("--fst") << cil << kVzorkyFst + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(puvodni.Kod, 0) << puvodni.Chyby.toStdString();
    for (const char* soubor : {"PP.FST", "BZL.FST", "JP.FST", "MAJ.FST", "LHC.FST", "KATALOG.FST"})
        EXPECT_TRUE(QFile::exists(QDir(cil).filePath(QLatin1String(soubor)))) << soubor;
    // Nothing but the set: no record file was left beside its target.
    EXPECT_EQ(QDir(cil).entryList(QDir::Files).size(), 6) << QDir(cil).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();

    const TBehFst zpet = SpustFst(CiselnikFst() << cil);
    ASSERT_EQ(zpet.Kod, 0) << zpet.Chyby.toStdString();
    EXPECT_TRUE(zpet.Radky.contains(QStringLiteral("DruhZdrojeDat\t4")));
    EXPECT_EQ(Souhrn(zpet.Radky), Souhrn(puvodni.Radky));
}

} // namespace
