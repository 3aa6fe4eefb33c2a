// Which pages are drawn, on which side, and the page-frame rules that go
// with them.
#include "programs/brandul/book/pagesides.h"

#include <gtest/gtest.h>

#include <limits>

namespace brandul::book {
namespace {

TEST(UrciStranu, ModePageOnlyPageAndList)
{
    TSeznamStranek seznam;
    seznam.Pridej(4);
    seznam.Pridej(7);
    TSeznamStranek vytvareny;
    // The flag makes this list one that is still being built, so even page 4, which it contains,
    // is expected not to be drawn.
    vytvareny.JenVytvoritSeznam = true;
    vytvareny.Pridej(4);
    struct TCase {
        TRezimTisku rezim;
        int strana;
        int jenStrana;
        TSeznamStranek* seznam;
        // prava is checked for suppressed pages as well: JenPrave on page 2 draws nothing but
        // still reports the right side.
        bool kreslit, prava;
    };
    // Even pages are left and odd pages right. JenLeve and JenPrave keep their side fixed and use
    // the parity only to choose what is drawn, Oboustranne draws both and alternates the side, and
    // the two JednostrJako modes ignore the parity.
    const TCase cases[] = {
        {TRezimTisku::JednostrJakoLeve, 1, 0, nullptr, true, false},
        {TRezimTisku::JednostrJakoLeve, 2, 0, nullptr, true, false},
        {TRezimTisku::JenLeve, 1, 0, nullptr, false, false},
        {TRezimTisku::JenLeve, 2, 0, nullptr, true, false},
        {TRezimTisku::JenPrave, 1, 0, nullptr, true, true},
        {TRezimTisku::JenPrave, 2, 0, nullptr, false, true},
        {TRezimTisku::Oboustranne, 1, 0, nullptr, true, true},
        {TRezimTisku::Oboustranne, 2, 0, nullptr, true, false},
        {TRezimTisku::JednostrJakoPrave, 2, 0, nullptr, true, true},
        // only page overrides the side's choice
        {TRezimTisku::JenLeve, 5, 5, nullptr, true, false},
        {TRezimTisku::Oboustranne, 6, 5, nullptr, false, false},
        // the list decides; while it is built nothing is drawn
        {TRezimTisku::JenLeve, 7, 0, &seznam, true, false},
        {TRezimTisku::Oboustranne, 5, 0, &seznam, false, true},
        {TRezimTisku::Oboustranne, 4, 0, &vytvareny, false, false},
    };
    for (const TCase& c : cases) {
        TRozsahTisku r;
        r.rezim = c.rezim;
        r.jenStrana = c.jenStrana;
        // The range holds a pointer to the list, so what UrciStranu records in it is still there
        // after the loop.
        r.seznam = c.seznam;
        const TStrana s = UrciStranu(r, c.strana);
        EXPECT_EQ(s.kreslit, c.kreslit) << int(c.rezim) << " page " << c.strana;
        EXPECT_EQ(s.prava, c.prava) << int(c.rezim) << " page " << c.strana;
    }
    // Page 7 was drawn through this list and page 5, asked for later, was refused; a refused page
    // must not replace the last printed one.
    EXPECT_EQ(seznam.NaposledTistenaStrana, 7);
}

TEST(UrciStranu, PagesBeforeTheFromPageAreLaidOutNotDrawn)
{
    TRozsahTisku r;
    r.odStranky = 5;
    r.doStranky = 6;
    // Both ends belong to the range: 5 and 6 are drawn, 4 and 7 are not.
    EXPECT_FALSE(UrciStranu(r, 4).kreslit);
    EXPECT_TRUE(UrciStranu(r, 5).kreslit);
    EXPECT_TRUE(UrciStranu(r, 6).kreslit);
    EXPECT_FALSE(UrciStranu(r, 7).kreslit);
    // A stand that starts before the from-page is laid out; one after the
    // to-page ends the walk.
    EXPECT_FALSE(ZaKoncemRozsahu(r, 1));
    EXPECT_FALSE(ZaKoncemRozsahu(r, 6));
    EXPECT_TRUE(ZaKoncemRozsahu(r, 7));
    // Without a to-page no stand is beyond it.
    r.doStranky = 0;
    // A doStranky of 0 means no upper limit. Compared as an ordinary page number it would put
    // every stand from page 1 on beyond the end.
    for (int strana : {32000, 32001, std::numeric_limits<int>::max()})
        EXPECT_FALSE(ZaKoncemRozsahu(r, strana)) << strana;
}

TEST(PosunStrany, PageNumbersEndWithTheIntegers)
{
    EXPECT_EQ(PosunStrany(32000, 1), 32001);
    EXPECT_EQ(PosunStrany(1, -1), 0);
    // The largest int is still a valid page number. Only the step past it throws, since signed
    // overflow is undefined in C++ and could not be detected from the sum afterwards.
    EXPECT_EQ(PosunStrany(std::numeric_limits<int>::max() - 1, 1), std::numeric_limits<int>::max());
    EXPECT_THROW(PosunStrany(std::numeric_limits<int>::max(), 1), ECislaStranDosla);
    EXPECT_THROW(PosunStrany(std::numeric_limits<int>::min(), -1), ECislaStranDosla);
    // This block checks only the text and would pass silently if nothing were thrown; the
    // EXPECT_THROW with the same arguments covers that case. The message names the page already
    // reached, not the one that was asked for.
    try {
        PosunStrany(std::numeric_limits<int>::max(), 1);
    } catch (const ECislaStranDosla& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Stránku za stránkou 2147483647 nelze očíslovat; tisk skončil."));
    }
}

TEST(TitulniStrana, OnlyWhenPrintingBothOrRightSidesFromPageZero)
{
    TSeznamStranek seznam;
    struct TCase {
        TRezimTisku rezim;
        int cislo, jenStrana;
        TSeznamStranek* seznam;
        bool naTiskarnu, titulni;
    };
    // The first two rows meet all the conditions, and each later row breaks one: the left-only
    // mode, a start at page 1, output not going to a printer, an only page, a list. The list is
    // empty, so its mere presence rules the title page out.
    const TCase cases[] = {
        {TRezimTisku::Oboustranne, 0, 0, nullptr, true, true},
        {TRezimTisku::JenPrave, 0, 0, nullptr, true, true},
        {TRezimTisku::JenLeve, 0, 0, nullptr, true, false},
        {TRezimTisku::Oboustranne, 1, 0, nullptr, true, false},
        {TRezimTisku::Oboustranne, 0, 0, nullptr, false, false},
        {TRezimTisku::Oboustranne, 0, 3, nullptr, true, false},
        {TRezimTisku::Oboustranne, 0, 0, &seznam, true, false},
    };
    for (const TCase& c : cases) {
        TRozsahTisku r;
        r.rezim = c.rezim;
        r.jenStrana = c.jenStrana;
        r.seznam = c.seznam;
        EXPECT_EQ(TitulniStranaNejdrive(r, c.cislo, c.naTiskarnu), c.titulni) << int(c.rezim) << " " << c.cislo;
    }
    EXPECT_EQ(TextTitulniStrany(false), QStringLiteral("Hospodářská kniha"));
    EXPECT_EQ(TextTitulniStrany(true), QStringLiteral("Management book"));
}

TEST(PageFrame, ThickLineAndStatuteLines)
{
    // A width of 0 asks for the default, 3 or 2 by the flag, while a given width of 5 is kept even
    // with the flag on.
    EXPECT_EQ(SilaTlusteCary(0, false), 3);
    EXPECT_EQ(SilaTlusteCary(0, true), 2);
    EXPECT_EQ(SilaTlusteCary(5, true), 5);
    const QString kratky = QStringLiteral("EVL");
    const QString dlouhy(31, QLatin1Char('x'));
    struct TCase {
        QStringList nazvy;
        int radky;
    };
    // Two rows are the minimum, even without names. One name of 31 characters needs as many rows
    // as two short ones, 3, and a third short name adds none.
    const TCase cases[] = {
        {{}, 2}, {{kratky}, 2}, {{kratky, kratky}, 3}, {{dlouhy}, 3}, {{kratky, kratky, kratky}, 3},
        {{dlouhy, dlouhy, kratky, kratky}, 5},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RadkyZvlastnichStatutu(c.nazvy), c.radky) << c.nazvy.join(QLatin1Char(',')).toStdString();
    for (int kod : {2, 4, 6, 8, 10, 13, 29, 30, 55, 57})
        EXPECT_TRUE(StatutVynechanyVKnize(kod)) << kod;
    // Codes right beside the omitted ones are included, 28 and 31 around 29 and 30, 54 and 58
    // around 55 and 57, so a range drawn too wide would fail here.
    for (int kod : {1, 5, 9, 14, 28, 31, 54, 58})
        EXPECT_FALSE(StatutVynechanyVKnize(kod)) << kod;
}

} // namespace
} // namespace brandul::book
