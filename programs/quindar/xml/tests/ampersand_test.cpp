/*
 * Checks that a bare "&" becomes "&amp;" while complete references pass unchanged, however the
 * input is cut into pieces.
 */
#include "programs/quindar/xml/ampersand.h"

#include <gtest/gtest.h>

namespace {

QByteArray PoKouscich(const QByteArray& vstup, int kousek)
{
    quindar::TFiltrAmpersandu filtr;
    QByteArray vystup;
    for (int i = 0; i < vstup.size(); i += kousek)
        vystup += filtr.Filtruj(vstup.mid(i, kousek), false);
    // The empty last call tells the filter that no more bytes follow, so a "&" at the very end can
    // be settled.
    return vystup + filtr.Filtruj({}, true);
}

TEST(FiltrAmpersandu, HolyAmpersandJakoZnakOdkazyBeze)
{
    const struct {
        const char* vstup;
        const char* vystup;
    } pripady[] = {
        {"CISLO_TEL=\"12&34\"", "CISLO_TEL=\"12&amp;34\""},
        {"a&amp;b&lt;&#13;&#x1F;&apos;", "a&amp;b&lt;&#13;&#x1F;&apos;"},
        {"&", "&amp;"},
        {"x& y", "x&amp; y"},
        {"&#;&#x;&#12a;", "&amp;#;&amp;#x;&amp;#12a;"},
        {"&jmeno bez konce", "&amp;jmeno bez konce"},
        {"@$&druhy", "@$&amp;druhy"},
        {"", ""},
    };
    // Pieces of one byte cut every reference apart; 1000 passes each case whole.
    for (const auto& p : pripady)
        for (int kousek : {1, 2, 3, 7, 1000})
            EXPECT_EQ(PoKouscich(p.vstup, kousek), QByteArray(p.vystup)) << p.vstup << " po " << kousek;
}

} // namespace
