// A stand's caliper records into tally records: names, mapping, checks and
// the classes the trees and heights land in.
#include "programs/pastov/prumerky/import.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pastov::prumerky;

namespace {

double Stromu(const pastov::TManual225& d, double tloustka)
{
    for (size_t e = 1; e < d.Stupne.size(); ++e)
        if (d.Stupne[e].Tloustka == tloustka)
            return d.Stupne[e].Cetnost;
    return -1;
}

} // namespace

TEST(CaliperImport, OneStandWithItsAreaDesignationAndClasses)
{
    const QStringList z{"$A ", "$B 12 B 3", "$P 250", "$1 SM 25,4", "$1 SM 31", "$1 SM 95", "$1 SM 7,9", "$9 ", "$1 SM 40"};
    const QStringList jmena = JmenaDrevin(z, true);
    ASSERT_EQ(jmena, QStringList{"SM"});
    const pastov::TManualy225 p = CtiZaznamy(z, jmena, {"SM"}, {4, 10});
    EXPECT_EQ(p.Oznaceni, " 12 B 3");
    EXPECT_DOUBLE_EQ(p.Plocha, 2.5);
    ASSERT_EQ(p.Dreviny.size(), 1u);
    const pastov::TManual225& sm = p.Dreviny[0];
    EXPECT_EQ(sm.KodDreviny, "SM");
    EXPECT_FALSE(sm.KodPocDle.isEmpty());
    EXPECT_EQ(Stromu(sm, 26), 1); // 25.4 cm
    EXPECT_EQ(Stromu(sm, 30), 1); // 31 cm rounds to the class of 30 (halves to even)
    EXPECT_EQ(Stromu(sm, 90), 1); // 95 cm counted as 90
    EXPECT_EQ(sm.Stupne[0].Cetnost, 3); // 7.9 cm lies more than half a class below the first; after "$9" nothing
}

TEST(CaliperImport, AreaTextThatIsNoNumberIsOneHectare)
{
    EXPECT_DOUBLE_EQ(CtiZaznamy({"$P x", "$1 SM 20"}, {"SM"}, {"SM"}, {}).Plocha, 1.0);
}

TEST(CaliperImport, NamesMappedToOneAbbreviationEndInOneRecord)
{
    const QStringList z{"$1 smrk 20", "$1 SMRK2 24", "$9"};
    const QStringList jmena = JmenaDrevin(z, true);
    EXPECT_EQ(KontrolaPrirazeni(jmena, {"SM", "SM"}), EKontrola::Duplicita);
    const pastov::TManualy225 p = CtiZaznamy(z, jmena, {"SM", "SM"}, {});
    ASSERT_EQ(p.Dreviny.size(), 1u);
    EXPECT_EQ(p.Dreviny[0].Stupne[0].Cetnost, 2);
}

TEST(CaliperImport, HeightsOfTheFirstTreeAndLongNamesAreKept)
{
    // the decoder writes a tree's "$2" before its "$1"; a "$2" of height 0 adds nothing
    const QStringList z{"$2 Fichte_lang 25 210", "$1 Fichte_lang 25", "$2 Fichte_lang 30 0", "$9"};
    const QStringList jmena = JmenaDrevin(z, true);
    ASSERT_EQ(jmena, QStringList{"Fichte_lan"});
    const pastov::TManualy225 p = CtiZaznamy(z, jmena, {"SM"}, {});
    ASSERT_EQ(p.Dreviny.size(), 1u);
    const pastov::TManual225& sm = p.Dreviny[0];
    EXPECT_EQ(sm.Stupne[0].Cetnost, 1);
    ASSERT_EQ(sm.Vysky.size(), 1u);
    EXPECT_EQ(sm.Vysky[0].Tloustka, 25);
    EXPECT_EQ(sm.Vysky[0].Vyska, 210);
    EXPECT_EQ(sm.StredniVyska, 0); // the sum and count of the reading are cleared
    EXPECT_EQ(sm.CisloKrivky, 0);
}

TEST(CaliperImport, ChecksAndTheRememberedMapping)
{
    EXPECT_EQ(KontrolaPrirazeni({}, {}), EKontrola::Prazdny);
    EXPECT_EQ(KontrolaPrirazeni({"a", "b"}, {"SM", " "}), EKontrola::Neprirazeno);
    EXPECT_EQ(KontrolaPrirazeni({"a", "b"}, {"SM", "BK"}), EKontrola::Ok);
    EXPECT_EQ(ZpravaKontroly(EKontrola::Neprirazeno), " Nejsou přiřazeny všechny dřeviny !");

    QTemporaryDir dir;
    const QString ini = dir.filePath("Pastov.INI");
    // without the file nothing is mapped, not even a known abbreviation
    EXPECT_EQ(PrirazeniZIni({"SM", "smrk"}, ini), (QStringList{"", ""}));
    UlozPrirazeni(ini, {"smrk", "buk", " "}, {"SM", " ", "BK"});
    EXPECT_EQ(PrirazeniZIni({"SM", "smrk", "buk"}, ini), (QStringList{"SM", "SM", ""}));
}
