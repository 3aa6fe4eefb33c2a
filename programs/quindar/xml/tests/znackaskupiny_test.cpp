#include "programs/quindar/xml/znackaskupiny.h"

#include <gtest/gtest.h>

namespace {

using quindar::TEtazZnacky;

TEST(ZnackaSkupiny, PodleZakmeneniAVekuNejstarsichEtazi)
{
    const struct {
        std::vector<TEtazZnacky> etaze;
        int znacka;
    } pripady[] = {
        {{}, 10100},
        {{{0, 0}}, 10100},
        {{{45, 5}}, 10003},
        {{{200, 8}}, 10108},
        {{{10, 2}}, 20001},
        // Equal age classes: the base of the summed stocking.
        {{{45, 5}, {50, 4}}, 10103},
        // Classes 7 and 1: d = 20000, a1 = 5, a2 = 2.
        {{{100, 8}, {30, 2}}, 20052},
        {{{30, 2}, {100, 8}}, 20052},
        // A second storey without stocking counts as the same class.
        {{{100, 8}, {30, 0}}, 10105},
        // Same class 4 or more: d = 10000, the younger class first.
        {{{100, 5}, {30, 4}}, 10025},
        // Same class below 4: 26000.
        {{{100, 2}, {30, 1}}, 26025},
        // Classes 7 and 4: 10000, ages put in order.
        {{{100, 8}, {30, 5}}, 10025},
        // Other classes: 25000.
        {{{100, 4}, {30, 2}}, 25052},
        // Three storeys, both oldest sparse: the oldest with stocking above 3
        // becomes the second.
        {{{120, 2}, {100, 1}, {40, 6}}, 25026},
    };
    int radek = 0;
    for (const auto& p : pripady)
        EXPECT_EQ(quindar::ZnackaSkupiny(p.etaze), p.znacka) << "případ " << radek++;
}

} // namespace
