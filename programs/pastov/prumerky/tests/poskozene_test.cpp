// Damaged caliper input: dumps, caliper texts and VADUZ exports cut and
// garbled at random (a fixed seed) go through the decoder, the recogniser,
// the conversions and the imports without a crash (the sanitizers of the
// CI build watch every read).
#include "programs/pastov/prumerky/formaty.h"
#include "programs/pastov/prumerky/import.h"
#include "programs/pastov/prumerky/mantax.h"
#include "programs/pastov/prumerky/vaduz.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace pastov::prumerky;

namespace {

// Works on its own copy and applies one to eight random damages: a byte replaced, the tail cut
// off, one to five equal separator characters inserted, or up to four bytes removed.
QByteArray Poskod(QByteArray data, std::mt19937& nahoda)
{
    std::uniform_int_distribution<int> druh(0, 3);
    const int krat = 1 + static_cast<int>(nahoda() % 8);
    // A cut at position 0 leaves nothing. The loop must then stop, since the next position is
    // taken modulo the size and a size of 0 has no remainder.
    for (int i = 0; i < krat && !data.isEmpty(); ++i) {
        const qsizetype kde = static_cast<qsizetype>(nahoda() % static_cast<unsigned>(data.size()));
        switch (druh(nahoda)) {
        case 0:
            data[kde] = static_cast<char>(nahoda() % 256);
            break;
        case 1:
            data.truncate(kde);
            break;
        case 2:
            // The eight characters are ones that the text formats use between lines and fields, so
            // an insertion shifts columns and splits records instead of only spoiling a value.
            data.insert(kde, QByteArray(1 + static_cast<int>(nahoda() % 5), static_cast<char>("\t\r\n $,-~"[nahoda() % 8])));
            break;
        default:
            data.remove(kde, 1 + static_cast<qsizetype>(nahoda() % 4));
            break;
        }
    }
    return data;
}

// Texts of several caliper formats stand one after another, so one run takes the recogniser
// through all of them, and damage at a border can make one format run into the next.
const QByteArray kText = "$A \r\n$B 12 B 3\r\n$P 250\r\n$2 SM 25 210\r\n$1 SM 25,4\r\n$9\r\n"
                         "LIST 1\r\nMANTAX\r\nID 5\r\nDATUM 1\r\nMETODA 1\r\nSM,-ABCD\r\n8-12,3\r\nV,23.5\r\nKRUH\r\n1,2,3,SM,254\r\n"
                         "\tsestava\tx\tx\tx\tx\r\n1\t1\t0\t0\t1\t0\tidentifikace porostu\t412\r\n1\t1\t0\t0\t1\t0\tSM\t254\t22\r\n"
                         "Vornask v1.7\r\n---\r\nID:\t4\r\nDatum:\t1\r\nPlocha:\t2\r\nDrevina\r\n1\t254\t22\r\n";

// The fields stand at the fixed columns that the VADUZ reader expects; a single inserted or
// removed byte moves the rest of its line to wrong positions.
const QByteArray kVaduz = "Oddeleni:      412\r\nPorast:        c10                        Lhc\r\n"
                          "Cis.stromu  Drevina          Kvalita        d1.3\r\n"
                          "1             SM                            25\r\n"
                          "Drevina                      Pocetnost      d1.3    pv\r\n"
                          "SM                                                24.0\r\n";

} // namespace

TEST(DamagedCaliperInput, NothingReadsOutsideItsData)
{
    // With a fixed seed each run makes the same 400 inputs, so a failing round can be repeated.
    std::mt19937 nahoda(20261228);
    const QByteArray dump("\x02\x44\x00\x10\x70\x0C\x70\x14\x12\x34\x80\x96\x60\x00\x60\x0F\x60\xE6\x13\x00", 20);
    QTemporaryDir dir;
    const QString soubor = dir.filePath("vstup.txt");
    for (int i = 0; i < 400; ++i) {
        const QByteArray d = Poskod(dump, nahoda);
        // Even rounds decode with the heights' own trees and odd ones without, so both ways meet
        // damaged data. Whatever the damage, the list must begin with "$A " and end with "$9 ".
        const QStringList zaznamy = DecodeMantaxDump(d, i % 2 == 0);
        EXPECT_EQ(zaznamy.first(), "$A ");
        EXPECT_EQ(zaznamy.last(), "$9 ");
        TPrijemDumpu prijem;
        prijem.Pridej(d);
        // Once a length above the four header bytes is known, no more than that is kept. Otherwise
        // the length was zero or not yet known, and the limit is what was put in.
        EXPECT_LE(prijem.Data().size(), prijem.Ocekavano() > 4 ? prijem.Ocekavano() : d.size());

        const QByteArray t = Poskod(kText, nahoda);
        TPrevodnik p;
        p.Soubor = QString::fromLatin1(t).split(QStringLiteral("\r\n"));
        p.PrevedPorosty();
        for (const TInfoData& s : p.Porosty) {
            // The range of each stand found must end inside the lines. It is asserted before the
            // lines are cut out, as mid would quietly shorten a range that is too long.
            ASSERT_LE(s.Posledni, static_cast<int>(p.Soubor.size()) - 1);
            const QStringList z = p.Soubor.mid(s.Prvni, s.Posledni - s.Prvni + 1);
            // Three abbreviations are passed whatever number of names was found, so lists of
            // unequal length are tried as well.
            CtiZaznamy(z, JmenaDrevin(z, false), {"SM", "BK", "JD"}, {4, 10});
        }
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // Odd rounds write a damaged VADUZ export and even rounds the damaged caliper text
            // from above, so JeVaduz is asked about both kinds.
            f.write(i % 2 ? Poskod(kVaduz, nahoda) : t);
        }
        TPrevodnik q;
        q.NactiSoubor(soubor);
        if (JeVaduz(soubor)) {
            // The names serve as their own abbreviations, which keeps the two lists equally long
            // without a mapping.
            const QStringList jmena = JmenaVaduz(soubor);
            CtiVaduz(soubor, jmena, jmena, {4, 10});
        }
    }
}
