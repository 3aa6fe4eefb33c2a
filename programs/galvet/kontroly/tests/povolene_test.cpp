/*
 * Checks the table of check switches and the set of enabled codes built from it. The first tests
 * cover looking up a switch, reading its code back from a caption and placing its box; the later
 * ones cover collecting codes into a set, storing that set as an 18-byte record and parsing a
 * typed list of codes. Codes 61 and 99 are gaps in the numbering, which the lookups and the list
 * parser must respect.
 */
#include "programs/galvet/kontroly/povolene.h"
#include "programs/galvet/kontroly/prepinace.h"

#include <gtest/gtest.h>

namespace galvet {
namespace {

TEST(Prepinace, CodesNamesAndForms)
{
    // Codes 1 to 138 without the two gaps make 136.
    EXPECT_EQ(Prepinace().size(), 136u);
    EXPECT_EQ(NajdiPrepinac(61), nullptr);
    EXPECT_EQ(NajdiPrepinac(99), nullptr);
    int naGMB = 0;
    for (const TPrepinac& p : Prepinace())
        naGMB += p.NaFormulariGMB;
    EXPECT_EQ(naGMB, 11);
    EXPECT_TRUE(NajdiPrepinac(112)->NaFormulariGMB);
    EXPECT_STREQ(NajdiPrepinac(116)->Jmeno, "ChKontODD");
    EXPECT_EQ(CislovanyTitulek(*NajdiPrepinac(1)), QString::fromUtf8("1.Označení dílce"));
}

TEST(Prepinace, CodeFromCaption)
{
    // The code is the number before the first dot with blanks dropped, so " 1 2 .x" gives 12; an
    // empty or non-numeric part gives 0.
    const struct {
        const char* Titulek;
        int Kod;
    } pripady[] = {{"1.Označení dílce", 1}, {" 1 2 .x", 12}, {".nic", 0}, {"abc.x", 0}, {"138.Zakm", 138}};
    for (const auto& p : pripady)
        EXPECT_EQ(KodZTitulku(QString::fromUtf8(p.Titulek)), p.Kod) << p.Titulek;
}

TEST(Prepinace, Positions)
{
    // Columns lie one width plus 5 apart: on the main form code 4 is at 8 + 3 * 230 = 698 and code
    // 5 starts the next row; on the GMB form code 112 is in the second column, 8 + 206 = 214.
    const struct {
        int Kod;
        bool GMB;
        int Left, Top;
    } pripady[] = {{1, false, 8, 102},  {4, false, 698, 102}, {5, false, 8, 122},
                   {138, false, 238, 796}, {84, true, 8, 41},  {112, true, 214, 224}};
    for (const auto& p : pripady) {
        const TPoloha poloha = p.GMB ? PolohaNaGMB(p.Kod) : PolohaNaHlavnim(p.Kod);
        EXPECT_EQ(poloha.Left, p.Left) << p.Kod;
        EXPECT_EQ(poloha.Top, p.Top) << p.Kod;
    }
    EXPECT_EQ(PolohaNaHlavnim(1).Width, 225);
    EXPECT_EQ(PolohaNaGMB(84).Width, 201);
}

TEST(Povolene, SetElement)
{
    // Numbers outside the set's range fall on element 139, one past the highest check code.
    EXPECT_EQ(PrvekMnozinyKontrol(200), 139);
    EXPECT_EQ(PrvekMnozinyKontrol(-1), 139);
    EXPECT_EQ(PrvekMnozinyKontrol(72), 72);
}

TEST(Povolene, CollectingBringsCode72WithEveryGisBox)
{
    for (int gis : {70, 71, 73, 74, 75, 76, 77, 78, 79, 80, 81, 115, 116, 119, 132, 134}) {
        const EnabledChecks m = SeberPovolene({gis});
        EXPECT_TRUE(m.Obsahuje(72)) << gis;
        EXPECT_TRUE(m.Obsahuje(gis)) << gis;
    }
    EXPECT_FALSE(SeberPovolene({1, 69, 82, 103}).Obsahuje(72));
    EXPECT_TRUE(SeberPovolene({72}).Obsahuje(72));
}

TEST(Povolene, Records)
{
    // Code n is bit n % 8 of byte n / 8. Code 116 sets bit 4 of byte 14, and the 72 it brings sets
    // bit 0 of byte 9.
    QByteArray jen1(18, '\0');
    jen1[0] = 0x02;
    EXPECT_EQ(SeberPovolene({1}).Zaznam(), jen1);
    QByteArray jen116(18, '\0');
    jen116[9] = 0x01;
    jen116[14] = 0x10;
    EXPECT_EQ(SeberPovolene({116}).Zaznam(), jen116);
    // Elements 0 to 139 fill 17 bytes and the low four bits of the last one. Reading ignores extra
    // bytes but rejects a record that is too short.
    QByteArray vse(18, char(0xFF));
    vse[17] = 0x0F;
    EXPECT_EQ(EnabledChecks::Vychozi().Zaznam(), vse);
    EXPECT_EQ(EnabledChecks::ZeZaznamu(vse + "navic"), EnabledChecks::Vychozi());
    EXPECT_FALSE(EnabledChecks::ZeZaznamu(vse.left(17)));
}

TEST(Povolene, ListOfCodes)
{
    QString chyba;
    EXPECT_EQ(CtiSeznamKontrol(" 1, 2,42-47", chyba), QList<int>({1, 2, 42, 43, 44, 45, 46, 47}));
    EXPECT_EQ(CtiSeznamKontrol("60-62", chyba), QList<int>({60, 62})); // 61 has no box
    // Code 61 is skipped inside a range but is an error when named alone; empty items, reversed
    // ranges and codes outside 1 to 138 are errors too.
    for (const char* spatny : {"", "1,,2", "x", "0", "61", "139", "5-3", "1-2-3", "-4"}) {
        chyba.clear();
        EXPECT_FALSE(CtiSeznamKontrol(spatny, chyba)) << spatny;
        EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Chybný seznam kontrol"))) << spatny;
    }
}

} // namespace
} // namespace galvet
