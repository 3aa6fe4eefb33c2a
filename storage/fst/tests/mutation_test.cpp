// A bounded mutation run over the exchange-file headers (fixed seed): the
// counts and the lines around them are damaged, and every outcome is a
// message or a reading that ends within the file, never a hang or a count
// that fills memory (run under the sanitizers).
#include "storage/fst/fstcodelist.h"
#include "storage/fst/fstheader.h"
#include "storage/fst/fstreader.h"
#include "storage/fst/tests/fsttestfiles.h"

#include "platform/ui/scriptedinteraction.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kData = "@\r\n&\r\n4\r\nODD\r\nDIL\r\nPOR\r\nPSK\r\n3\r\n1@a@1@1\r\n1@a@2@1\r\n2@b@1@2\r\n";
const QByteArray kCiselnik = "DREVINY\r\n3\r\nKOD\r\nZKRATKA\r\nPOPIS\r\n@\r\n3\r\n1@SM@smrk\r\n2@BO@borovice\r\n3@JD@jedle\r\n";

// The header's bytes damaged: a count replaced by a huge or non-numeric
// one, a line removed or doubled, digits, separators and line ends changed.
QByteArray Mutate(const QByteArray& dobre, int konecHlavicky, QRandomGenerator& random)
{
    QList<QByteArray> radky = dobre.left(konecHlavicky).split('\n');
    QByteArray zbytek = dobre.mid(konecHlavicky);
    const int edits = 1 + random.bounded(3);
    for (int e = 0; e < edits && !radky.isEmpty(); ++e) {
        const int at = random.bounded(int(radky.size()));
        static const char* const pocty[] = {"2147483647\r", "99999999\r", "-1\r", "1e9\r", "\r", "x\r", "0\r", "65536\r"};
        static const char kusy[] = "0123456789@&\r\n x";
        switch (random.bounded(5)) {
        case 0: radky[at] = pocty[random.bounded(int(std::size(pocty)))]; break;
        case 1: radky.removeAt(at); break;
        case 2: radky.insert(at, radky[at]); break;
        case 3:
            if (!radky[at].isEmpty())
                radky[at][random.bounded(int(radky[at].size()))] = kusy[random.bounded(int(sizeof kusy - 1))];
            break;
        default: zbytek.truncate(random.bounded(int(zbytek.size()) + 1)); break;
        }
    }
    return radky.join('\n') + zbytek;
}

// Every line the reader offers, both as the import reads (to the physical
// end) and as the compartment index does (by the line count alone).
void CtiData(const QString& soubor, qint64 velikost)
{
    for (const bool index : {false, true}) {
        storage::TPrenasecZeStandarduData r(soubor);
        ASSERT_LE(r.PocetHodnotHlavicky(), velikost);
        ASSERT_LE(r.PocetDatovychRadku(), velikost);
        r.cistJenPoODD = index;
        r.konecJenDleRadku = index;
        qint64 cteni = 0;
        for (r.NactiDalsiRadek(); !r.Konec(); r.NactiDalsiRadek())
            ASSERT_LE(++cteni, velikost) << "the reading did not end";
        (void)r.CisloOddeleni();
    }
}

void CtiCiselnik(const QString& soubor, qint64 velikost)
{
    storage::TPrenasecZeStandarduCiselnik c(soubor);
    ASSERT_LE(c.PocetHodnotHlavicky(), velikost);
    ASSERT_LE(c.PocetDatovychRadku(), velikost);
    qint64 cteni = 0;
    for (c.NactiDalsiRadek(); !c.Konec(); c.NactiDalsiRadek())
        ASSERT_LE(++cteni, velikost) << "the reading did not end";
}

TEST(FstHeaderMutation, DamagedCountsAndLinesEndWithinTheFile)
{
    platform::ScriptedInteraction ui; // the code list's line-length messages
    QTemporaryDir tmp;
    QRandomGenerator random(20261229);
    const int hlavickaDat = int(kData.indexOf("1@a@1@1"));
    const int hlavickaCiselniku = int(kCiselnik.indexOf("1@SM"));
    for (int round = 0; round < 400; ++round) {
        const QByteArray data = Mutate(kData, hlavickaDat, random);
        const QString pp = fsttest::Zapis(tmp, data, QStringLiteral("PP.FST"));
        CtiData(pp, data.size());
        storage::THlavickaFST h;
        QString chyba;
        if (storage::NactiHlavickuFST(pp, h, chyba))
            EXPECT_LE(h.Sloupce.size(), data.size());
        else
            EXPECT_TRUE(chyba.contains(QStringLiteral("PP.FST"))) << chyba.toStdString();

        const QByteArray ciselnik = Mutate(kCiselnik, hlavickaCiselniku, random);
        CtiCiselnik(fsttest::Zapis(tmp, ciselnik, QStringLiteral("cis_003.FST")), ciselnik.size());
        if (HasFatalFailure())
            FAIL() << "round " << round << ":\n" << data.toStdString() << "\n" << ciselnik.toStdString();
    }
}

} // namespace
