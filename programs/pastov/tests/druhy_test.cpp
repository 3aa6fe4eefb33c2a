// The species tables: their lines, the derived lists and the look-ups.
#include "programs/pastov/core/druhy.h"

#include <gtest/gtest.h>

namespace {

using pastov::ETabulka;

// Tab and Kod have 83 lines against 81 in the other three. SOJ, for one, is found in Tab and Kod
// but not in JmCs, so an index into one table must not be used in another.
TEST(Druhy, TablesHaveTheirOwnLinesInOrder)
{
    EXPECT_EQ(81, pastov::Tabulka(ETabulka::JmCs).size());
    EXPECT_EQ(81, pastov::Tabulka(ETabulka::Pastov).size());
    EXPECT_EQ(81, pastov::Tabulka(ETabulka::JL).size());
    EXPECT_EQ(83, pastov::Tabulka(ETabulka::Tab).size());
    const QStringList kod = pastov::Tabulka(ETabulka::Kod);
    EXPECT_EQ(83, kod.size());
    EXPECT_EQ(QStringLiteral("SM=1"), kod.first());
    EXPECT_EQ(QStringLiteral("LPS=82"), kod.last());
    EXPECT_FALSE(kod.contains(QStringLiteral("LPP="), Qt::CaseInsensitive));
    EXPECT_EQ(QStringLiteral("SM=Smrk ztepilý"), pastov::Tabulka(ETabulka::JmCs).first());
    EXPECT_EQ(QStringLiteral("KR=Keře"), pastov::Tabulka(ETabulka::JmCs).last());
    EXPECT_EQ(QStringLiteral("SOL=db"), pastov::Tabulka(ETabulka::Tab).last());
}

TEST(Druhy, DerivedListsAreTheSpeciesDialogsOrder)
{
    const QStringList zkratky = pastov::DrevZkratky();
    const QStringList jako = pastov::DrevJako();
    ASSERT_EQ(81, zkratky.size());
    ASSERT_EQ(81, jako.size());
    EXPECT_EQ(QStringLiteral("SM"), zkratky[0]);
    // The two derived lists run in parallel: index 26 is DG in one and its curve species jd in the
    // other, the same pair that kLookups expects from the Pastov table.
    EXPECT_EQ(QStringLiteral("DG"), zkratky[26]);
    EXPECT_EQ(QStringLiteral("jd"), jako[26]);
    EXPECT_FALSE(zkratky.contains(QStringLiteral("SOJ")));
    // removeDuplicates works in place, hence the copy. The 81 species share 12 curve species.
    QStringList druhy = jako;
    druhy.removeDuplicates();
    EXPECT_EQ(12, druhy.size());
}

struct TLookup {
    ETabulka Tabulka;
    const char* Zkratka;
    const char* Hodnota;
};

// The look-up ignores case and surrounding blanks ("dbz", " sm "). An empty Hodnota stands for an
// abbreviation without a value in that table. DG gives jd in Pastov but dg in Tab, so the tables
// are not interchangeable.
const TLookup kLookups[] = {
    {ETabulka::JmCs, "dbz", "Dub zimní"}, {ETabulka::Pastov, "DG", "jd"},  {ETabulka::Tab, "DG", "dg"},
    {ETabulka::Tab, "KOS", "ker"},        {ETabulka::JL, "bk", "l"},       {ETabulka::JL, " sm ", "j"},
    {ETabulka::Tab, "SOJ", "sm"},         {ETabulka::JmCs, "SOJ", ""},     {ETabulka::Kod, "LPP", ""},
    {ETabulka::Kod, "SOL", "96"},         {ETabulka::Pastov, "LPS", ""},   {ETabulka::JmCs, "XYZ", ""},
};

TEST(Druhy, LookupByAbbreviation)
{
    for (const TLookup& l : kLookups)
        EXPECT_EQ(QString::fromUtf8(l.Hodnota), pastov::Hodnota(l.Tabulka, QString::fromLatin1(l.Zkratka))) << l.Zkratka;
}

TEST(Druhy, ZkratkaDleKodu)
{
    // Codes are not positions: 96 is valid in a table of 83 lines, while 7 is a gap. A gap, zero
    // or a negative code gives an empty string.
    const std::pair<int, const char*> pripady[] = {{1, "SM"}, {82, "LPS"}, {38, "SOJ"}, {96, "SOL"},
                                                   {42, "DBZ"}, {0, ""},   {7, ""},     {-1, ""}};
    for (const auto& [kod, zkratka] : pripady)
        EXPECT_EQ(QString::fromLatin1(zkratka), pastov::ZkratkaDleKodu(kod)) << kod;
}

} // namespace
