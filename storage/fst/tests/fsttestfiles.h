#pragma once
// Small files for the exchange-file tests: written from bytes, read back
// line by line through either reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace fsttest {

inline QString Zapis(const QTemporaryDir& tmp, const QByteArray& obsah, const QString& jmeno)
{
    const QString soubor = tmp.filePath(jmeno);
    QFile f(soubor);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    return soubor;
}

// Every line the reader offers, values joined by "|".
template <class Ctenar>
QStringList Radky(Ctenar& r)
{
    QStringList radky;
    for (r.NactiDalsiRadek(); !r.Konec(); r.NactiDalsiRadek())
        radky << r.NosicHlavicka().Hodnoty.join(QLatin1Char('|'));
    return radky;
}

// A reader of a damaged header: at its end at once, without columns, with
// a message naming the file and holding `zprava`.
template <class Ctenar>
void OverPoskozenouHlavicku(const Ctenar& r, const char* zprava, const QString& soubor, const char* popis)
{
    EXPECT_TRUE(r.Chyba().contains(QString::fromUtf8(zprava))) << popis << ": " << r.Chyba().toStdString();
    EXPECT_TRUE(r.Chyba().contains(soubor)) << popis;
    EXPECT_EQ(r.PocetDatovychRadku(), -1) << popis;
    EXPECT_EQ(r.PocetHodnotHlavicky(), 0) << popis;
    EXPECT_TRUE(r.Konec()) << popis;
}

} // namespace fsttest
