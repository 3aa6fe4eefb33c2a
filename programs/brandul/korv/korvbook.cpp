/*
 * Lays out one stand by drawing batches of groups, each batch on a description page, a plan page
 * or both. The page counter of the frame restarts for each stand, places the preview pages and is
 * finally added to the caller's total.
 */
#include "programs/brandul/korv/korvbook.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "programs/brandul/shell/unitwalk.h"

namespace brandul::korv {

namespace {

void TitulniStrana(TRamecStranyKORV& r)
{
    r.Pismo(22, true);
    const QString text = QStringLiteral("Hospodářská kniha");
    const int vyska = r.canvas ? r.canvas->TextHeight(text) : 0;
    r.NaStred(0, r.stranka.width(), (r.stranka.height() - vyska) / 2, text);
    DalsiStranaKORV(r);
    // The title page is left out of the count, so the stand's pages start from 0.
    r.stranTohotoVolani = 0;
}

// Groups from `od` on, as many as fit under the heading; at least the
// first, which on an empty page that cannot hold it runs past the bottom.
template <class Kresli>
size_t Skupiny(const std::vector<forest::TPorostniSkupina*>& skupiny, size_t od, TRamecStranyKORV& r, Kresli kresli)
{
    size_t k = od;
    while (k < skupiny.size() && r.y + PocetRadkuSkupinyKORV(*skupiny[k], r) * r.R < r.Yb)
        kresli(*skupiny[k++], r);
    // Taking one group regardless of height guarantees progress; otherwise the caller's loop would
    // never end.
    if (k == od && k < skupiny.size())
        kresli(*skupiny[k++], r);
    return k;
}

} // namespace

void DalsiStranaKORV(TRamecStranyKORV& r)
{
    if (r.naTiskarnu && r.novaStranka)
        r.novaStranka();
    ++r.stranTohotoVolani;
}

void TiskniPorostKORV(const TPorostKORV& p, int& strana, int jenStrana, TRezimKORV rezim, TRamecStranyKORV& r)
{
    const auto skupiny = Prvky<forest::TPorostniSkupina>(p.porost->GetPorostniSkupinaMN());
    r.stranTohotoVolani = 0;
    if (strana == 0 && jenStrana <= 0 && r.naTiskarnu)
        TitulniStrana(r);
    size_t i = 0;
    while (i < skupiny.size()) {
        // Both pages start from the same group. When both are drawn, the plan page's result
        // decides where the next pair begins, so both must break at the same group.
        size_t j = i;
        if (rezim != TRezimKORV::JenPrave) {
            HlavickaPopisuKORV(p, r);
            j = Skupiny(skupiny, i, r, SkupinaPopisKORV);
            DalsiStranaKORV(r);
        }
        if (rezim != TRezimKORV::JenLeve) {
            HlavickaPlanuKORV(p, r);
            j = Skupiny(skupiny, i, r, SkupinaPlanKORV);
            DalsiStranaKORV(r);
        }
        i = j;
    }
    strana += r.stranTohotoVolani;
}

} // namespace brandul::korv
