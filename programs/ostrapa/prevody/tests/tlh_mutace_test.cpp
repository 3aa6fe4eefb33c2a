// A bounded mutation run over TLH files (fixed seed): length bytes above
// 88 or 255, keys and lines of random bytes, files cut or lengthened. Every
// outcome is a Czech message or a reading of whole records, never a read
// beyond a record (run under the sanitizers).
#include "programs/ostrapa/prevody/tlh.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two records of nine lines: the key "POPIS   " + compartment + letter, then
// eight lines of text, each a length byte and up to 88 characters.
QByteArray Soubor()
{
    QByteArray s;
    for (const char* klic : {"POPIS     1a", "POPIS     2b"}) {
        QByteArray z(801, ' ');
        z[0] = char(qstrlen(klic));
        z.replace(1, int(qstrlen(klic)), klic);
        for (int r = 1; r < 9; ++r) {
            const QByteArray radek = "Radek " + QByteArray::number(r);
            z[r * 89] = char(radek.size());
            z.replace(r * 89 + 1, radek.size(), radek);
        }
        s += z;
    }
    return s;
}

QByteArray Mutuj(QByteArray s, QRandomGenerator& nahoda)
{
    const int zmen = 1 + nahoda.bounded(4);
    for (int i = 0; i < zmen; ++i) {
        switch (nahoda.bounded(5)) {
        case 0: { // a length byte
            const int kde = nahoda.bounded(2) * 801 + nahoda.bounded(9) * 89;
            if (kde < s.size())
                s[kde] = char(89 + nahoda.bounded(167));
            break;
        }
        case 1: s[nahoda.bounded(int(s.size()))] = char(nahoda.bounded(256)); break;
        case 2: s.truncate(nahoda.bounded(int(s.size()) + 1)); break;
        case 3: s += QByteArray(nahoda.bounded(3) * 801 + nahoda.bounded(2), char(nahoda.bounded(256))); break;
        default: s[nahoda.bounded(int(s.size()))] = '\0'; break;
        }
        if (s.isEmpty())
            break;
    }
    return s;
}

TEST(TlhMutace, EveryDamagedFileIsReadWholeOrRefusedWithAMessage)
{
    QTemporaryDir t;
    QRandomGenerator nahoda(3604);
    const QString jmeno = t.filePath(QStringLiteral("popisy.tlh"));
    int odmitnuto = 0, precteno = 0;
    for (int pokus = 0; pokus < 400; ++pokus) {
        const QByteArray obsah = Mutuj(Soubor(), nahoda);
        {
            QFile f(jmeno);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(obsah);
        }
        ostrapa::TPopisyTLH popisy;
        QStringList zpravy;
        QString chyba;
        if (popisy.Nacti({jmeno}, zpravy, chyba)) {
            ++precteno;
            EXPECT_EQ(obsah.size() % 801, 0) << pokus;
        } else {
            ++odmitnuto;
            EXPECT_FALSE(chyba.isEmpty()) << pokus;
        }
    }
    EXPECT_GT(odmitnuto, 0);
    EXPECT_GT(precteno, 0);
}

} // namespace
