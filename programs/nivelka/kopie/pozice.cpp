/*
 * Picks the row of the target list to make current by searching one designation column at a time,
 * each search starting at the row the level above found. Najdi looks at a single column and may
 * run on into the next parent's rows, so every hit below ODD counts only if its parent columns
 * match too. The result is the last row that passed.
 */
#include "programs/nivelka/kopie/pozice.h"

namespace nivelka {

namespace {

using TSloupec = std::optional<QString> TRadekSeznamu::*;

// An absent designation matches nothing, not even another absent one.
bool Stejne(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return a && b && a->toUpper() == b->toUpper();
}

// The first row from `od` whose column equals the value; -1 when none.
int Najdi(const std::vector<TRadekSeznamu>& cil, int od, TSloupec sloupec, const std::optional<QString>& hodnota)
{
    for (int i = std::max(od, 0); i < int(cil.size()); ++i)
        if (Stejne(cil[size_t(i)].*sloupec, hodnota))
            return i;
    return -1;
}

} // namespace

int PoziceCile(const TRadekSeznamu& s, const std::vector<TRadekSeznamu>& cil, int aktualni)
{
    if (!s.Odd || cil.empty())
        return aktualni;
    const int odd = Najdi(cil, 0, &TRadekSeznamu::Odd, s.Odd);
    if (odd < 0)
        return int(cil.size()) - 1; // the search ended at the list's end
    if (!s.Dil)
        return odd;
    const int dil = Najdi(cil, odd, &TRadekSeznamu::Dil, s.Dil);
    // Target rows 1a, 2b and source 1b: the search for "b" stops at row 1, which belongs to 2, so
    // row 0 is returned.
    if (dil < 0 || !Stejne(cil[size_t(dil)].Odd, s.Odd))
        return odd;
    if (!s.Por)
        return dil;
    const int por = Najdi(cil, dil, &TRadekSeznamu::Por, s.Por);
    const bool porSedi = por >= 0 && Stejne(cil[size_t(por)].Odd, s.Odd) && Stejne(cil[size_t(por)].Dil, s.Dil);
    if (porSedi && !s.Psk)
        return por;
    if (porSedi) {
        const int psk = Najdi(cil, por, &TRadekSeznamu::Psk, s.Psk);
        if (psk >= 0 && Stejne(cil[size_t(psk)].Odd, s.Odd) && Stejne(cil[size_t(psk)].Dil, s.Dil) &&
            Stejne(cil[size_t(psk)].Por, s.Por))
            return psk;
    }
    // Again from the compartment, down to the deepest level that matched.
    const int znovuDil = Najdi(cil, odd, &TRadekSeznamu::Dil, s.Dil);
    return porSedi ? Najdi(cil, znovuDil, &TRadekSeznamu::Por, s.Por) : znovuDil;
}

} // namespace nivelka
