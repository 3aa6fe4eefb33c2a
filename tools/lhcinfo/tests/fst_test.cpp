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
