// lhcinfo on the sample unit: its printed lines, the tree, saving into an
// empty directory (filled from the template set) and the exit codes.
#include "tools/lhcinfo/tests/beh.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using lhcinfotest::kVzorky;
using lhcinfotest::Spust;
using lhcinfotest::TBeh;
using lhcinfotest::Zaklad;

// Looks for each expected line as a whole entry of the output, so TPorost 25 would not be met by a
// line with 250. Their order is left open, except that the kind of source comes first.
TEST(LhcInfo, PrintsTheSampleUnit)
{
    const TBeh b = Spust(Zaklad() << kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    const QStringList ocekavane = {
        QStringLiteral("DruhZdrojeDat\t2"),  QStringLiteral("JakBylNacten\tZevlo98-Paradox"),
        QStringLiteral("LHC_KOD\t612403"),   QStringLiteral("LHC_NAZ\tObecní lesy Nové Město na Moravě"),
        QStringLiteral("TOddeleni\t4"),      QStringLiteral("TPorost\t25"),
        QStringLiteral("TBezlesi\t2"),       QStringLiteral("TZvlSt\t2"),
        QStringLiteral("PSK_P\t100.80"),
    };
    const QStringList radky = b.Vystup.split(QLatin1Char('\n'));
    for (const QString& r : ocekavane)
        EXPECT_TRUE(radky.contains(r)) << r.toStdString() << "\n" << b.Vystup.toStdString();
    EXPECT_EQ(radky.first(), QStringLiteral("DruhZdrojeDat\t2"));
}

// One run prints the tree and saves the set into a directory that does not exist yet. The saved
// copy is then loaded by a second run, and its tree has to equal that of the sample.
TEST(LhcInfo, TreeStartsWithTheHeaderAndSavedCopyPrintsTheSame)
{
    QTemporaryDir tmp;
    const QString cil = tmp.filePath(QStringLiteral("CIL"));
    const TBeh puvodni = Spust(Zaklad() << QStringLiteral("--strom") << QStringLiteral("--barvy") << QStringLiteral("--uloz")
                                        << cil << kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(puvodni.Kod, 0) << puvodni.Chyby.toStdString();
    const QStringList radky = puvodni.Vystup.split(QLatin1Char('\n'));
    // Matching a list against an expression needs the whole line to match, hence the trailing
    // wildcard. The result is the position of the tree's header, below the summary.
    const qsizetype strom = radky.indexOf(QRegularExpression(QStringLiteral("TLHC\t.*")));
    // A missing header gives -1, which would then be used as an index.
    ASSERT_GE(strom, 0);
    EXPECT_TRUE(radky[strom].contains(QStringLiteral("\tLHC_KOD=612403")));
    // The first division comes directly below the header.
    EXPECT_TRUE(radky[strom + 1].startsWith(QStringLiteral("TOddeleni\t")));
    const TBeh ulozeny = Spust(Zaklad() << QStringLiteral("--strom") << cil);
    ASSERT_EQ(ulozeny.Kod, 0) << ulozeny.Chyby.toStdString();
    // The first run printed with --barvy, so its output cannot serve as the pattern; the sample is
    // printed once more without it.
    const TBeh bezBarev = Spust(Zaklad() << QStringLiteral("--strom") << kVzorky + QStringLiteral("/ZDROJ"));
    // The whole output is compared, so the kind and the way of loading have to agree too, not only
    // the tree.
    EXPECT_EQ(ulozeny.Vystup, bezBarev.Vystup);
}

// Exit 3 stands for a source that is not recognised, exit 2 for a command line that cannot be
// carried out. Each case also has to say something on stderr.
TEST(LhcInfo, ExitCodes)
{
    QTemporaryDir prazdny;
    struct TPripad {
        QStringList Argumenty;
        int Kod;
    };
    // An option at the end of the line lacks its value even when a source was given before it. The
    // last row asks for both area-table searches at once, which is refused as well.
    const TPripad pripady[] = {
        {{prazdny.path()}, 3},                                  // nothing recognised
        {{}, 2},                                                // no source
        {{QStringLiteral("--neznamy"), prazdny.path()}, 2},    // unknown option
        {{prazdny.path(), QStringLiteral("--uloz")}, 2},        // an option without its value
        {{prazdny.path(), prazdny.path()}, 2},                  // two sources
        {{QStringLiteral("--p0110"), QStringLiteral("--p0135"), prazdny.path(), QStringLiteral("1")}, 2},
    };
    for (const TPripad& p : pripady) {
        const TBeh b = Spust(p.Argumenty);
        EXPECT_EQ(b.Kod, p.Kod) << p.Argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(b.Chyby.isEmpty());
    }
}

// Takes the output of one order as the pattern and expects the other orders to print exactly the
// same. An option and its value move together as a pair.
TEST(LhcInfo, OptionsStandInAnyOrder)
{
    const QString zdroj = kVzorky + QStringLiteral("/ZDROJ");
    const QString ciselnik = kVzorky + QStringLiteral("/CISELNIK");
    // The arguments are written out without Zaklad, so that the place of --ciselnik can change
    // too.
    const TBeh prvni = Spust({QStringLiteral("--ciselnik"), ciselnik, QStringLiteral("--strom"), zdroj});
    ASSERT_EQ(prvni.Kod, 0) << prvni.Chyby.toStdString();
    const QStringList jinaPoradi[] = {
        {zdroj, QStringLiteral("--strom"), QStringLiteral("--ciselnik"), ciselnik},
        {QStringLiteral("--strom"), zdroj, QStringLiteral("--ciselnik"), ciselnik},
    };
    for (const QStringList& argumenty : jinaPoradi) {
        const TBeh b = Spust(argumenty);
        EXPECT_EQ(b.Kod, 0) << argumenty.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(b.Vystup, prvni.Vystup) << argumenty.join(QLatin1Char(' ')).toStdString();
    }
}

// The empty directory alone would end with exit 3, as in ExitCodes. Exit 0 and an empty stderr
// show that --help wins even when it comes after a source.
TEST(LhcInfo, HelpPrintsTheUsageAndOpensNothing)
{
    QTemporaryDir prazdny;
    const TBeh b = Spust({prazdny.path(), QStringLiteral("--help")});
    EXPECT_EQ(b.Kod, 0);
    EXPECT_TRUE(b.Vystup.startsWith(QStringLiteral("Použití: lhcinfo"))) << b.Vystup.toStdString();
    EXPECT_TRUE(b.Chyby.isEmpty()) << b.Chyby.toStdString();
}

// Recognition alone: the kind and unit number of any source, nothing opened.
TEST(LhcInfo, RecognitionAlone)
{
    QTemporaryDir prazdny;
    const TBeh vzorek = Spust({QStringLiteral("--rozpoznej"), kVzorky + QStringLiteral("/ZDROJ")});
    EXPECT_EQ(vzorek.Kod, 0) << vzorek.Chyby.toStdString();
    // The unit number comes right after the tab; only its label is checked here.
    EXPECT_TRUE(vzorek.Vystup.startsWith(QStringLiteral("DruhZdrojeDat\t2\nLHC_KOD\t"))) << vzorek.Vystup.toStdString();
    const TBeh nic = Spust({QStringLiteral("--rozpoznej"), prazdny.path()});
    // An unrecognised source still prints a kind, 7, so a caller can read the output as well as
    // the exit code.
    EXPECT_EQ(nic.Kod, 3);
    EXPECT_TRUE(nic.Vystup.startsWith(QStringLiteral("DruhZdrojeDat\t7\n")));
}

} // namespace
