/*
 * Reduces a list of storeys to two, compares their stocking and age classes and builds one number
 * from a base and the two age classes. The overload for a stand group copies its storeys into such
 * a list, and a null group gives an empty one.
 */
#include "programs/quindar/xml/znackaskupiny.h"

#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"

#include <algorithm>
#include <utility>

namespace quindar {

namespace {

int TridaZakmeneni(int z) { return z >= 7 ? 7 : z >= 4 ? 4 : z >= 1 ? 1 : 0; }
int Zaklad(int z) { return z >= 7 ? 10100 : z >= 4 ? 10000 : z >= 1 ? 20000 : 10100; }
// Twenty-year classes rounded up and capped at 8: 45 gives 64 / 20 = 3, 200 gives 179 / 20 = 8.
int TridaVeku(int v) { return std::min(v + 19, 179) / 20; }

} // namespace

int ZnackaSkupiny(const std::vector<TEtazZnacky>& etaze)
{
    if (etaze.empty())
        return 10100;
    if (etaze.size() == 1)
        return Zaklad(etaze[0].ZAKM) + TridaVeku(etaze[0].VEK);
    // The oldest storey and the next oldest, ties in list order.
    const TEtazZnacky* prvni = &etaze[0];
    const TEtazZnacky* druha = nullptr;
    for (size_t i = 1; i < etaze.size(); ++i) {
        if (!druha || etaze[i].VEK > druha->VEK)
            druha = &etaze[i];
        if (druha->VEK > prvni->VEK)
            std::swap(prvni, druha);
    }
    // Both chosen storeys have stocking of 3 or less here, so a storey found below is a third one.
    if (etaze.size() > 2 && TridaZakmeneni(prvni->ZAKM) < 4 && TridaZakmeneni(druha->ZAKM) < 4) {
        const TEtazZnacky* nejstarsi = nullptr;
        for (const TEtazZnacky& e : etaze)
            if (e.ZAKM > 3 && (!nejstarsi || e.VEK > nejstarsi->VEK))
                nejstarsi = &e;
        if (nejstarsi)
            druha = nejstarsi;
    }
    // Equal classes are swapped too, which puts the younger first: {100, 5} and {30, 4} give 2 *
    // 10 + 10000 + 5 = 10025.
    if (TridaZakmeneni(druha->ZAKM) >= TridaZakmeneni(prvni->ZAKM))
        std::swap(prvni, druha);
    int a1 = TridaVeku(prvni->VEK);
    int a2 = TridaVeku(druha->VEK);
    if (a1 == a2 || druha->ZAKM == 0)
        return Zaklad(prvni->ZAKM + druha->ZAKM) + a1;
    const int c1 = TridaZakmeneni(prvni->ZAKM);
    const int c2 = TridaZakmeneni(druha->ZAKM);
    int d = 25000;
    if (c1 == c2)
        d = c1 >= 4 ? 10000 : 26000;
    else if (c1 == 7)
        d = c2 == 1 ? 20000 : 10000;
    if (d == 10000 && a1 > a2)
        std::swap(a1, a2);
    // Age classes reach 8 at most, so each keeps its own decimal digit.
    return a1 * 10 + d + a2;
}

int ZnackaSkupiny(forest::TPorostniSkupina* skupina)
{
    std::vector<TEtazZnacky> etaze;
    if (skupina)
        for (forest::TEtaz* e : forest::Cleny<forest::TEtaz>(skupina->GetEtazMN()))
            etaze.push_back({e->VEK, e->ZAKM});
    return ZnackaSkupiny(etaze);
}

} // namespace quindar
