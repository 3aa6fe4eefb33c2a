// The target list positioned on the source selection.
#include "programs/nivelka/kopie/pozice.h"

#include <gtest/gtest.h>

namespace {

using nivelka::TRadekSeznamu;

TRadekSeznamu R(const char* odd, const char* dil = nullptr, const char* por = nullptr, const char* psk = nullptr)
{
    TRadekSeznamu r;
    r.Odd = QString::fromLatin1(odd);
    if (dil)
        r.Dil = QString::fromLatin1(dil);
    if (por)
        r.Por = QString::fromLatin1(por);
    if (psk)
        r.Psk = QString::fromLatin1(psk);
    return r;
}

TEST(NivelkaPozice, CilNaVybranemPrvku)
{
    const std::vector<TRadekSeznamu> skupiny{R("1", "a", "1", " 1"), R("1", "a", "2", " 1"), R("1", "b", "1", " 1"),
                                             R("2", "a", "1", " 1"), R("2", "a", "1", " 2")};
    struct TPripad {
        TRadekSeznamu Zdroj;
        int Ocekavana;
    } pripady[] = {
        {R("2", "a", "1", " 2"), 4}, // the same group under the same stand
        {R("1", "a", "2", " 9"), 1}, // a group only the source has: its stand
        {R("1", "b", "1", " 1"), 2},
        {R("1", "c", "1", " 1"), 0}, // a subcompartment only the source has: its compartment
        {R("7", "a", "1", " 1"), 4}, // a compartment only the source has: the list's end
        {R("2"), 3},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(nivelka::PoziceCile(p.Zdroj, skupiny, 0), p.Ocekavana);
    EXPECT_EQ(nivelka::PoziceCile(TRadekSeznamu{}, skupiny, 2), 2);
}

} // namespace
