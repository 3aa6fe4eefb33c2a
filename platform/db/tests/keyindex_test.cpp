// The in-memory row index against a plain sorted array of the same rows,
// over enough rows that its chunks split and vanish.
#include "platform/db/keyindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using platform::db::detail::TKeyIndex;
using platform::db::detail::TRowId;

namespace {
// Keys of the index's width: the text filled out with zero bytes.
constexpr size_t kWidth = 12;
std::string Padded(std::string key)
{
    key.resize(kWidth, '\0');
    return key;
}
} // namespace

// Built from rows in any order, and built in order (the rows of a table
// opened on demand: numbered in key order, keys computed when needed).
class KeyIndexBuilt : public ::testing::TestWithParam<bool> {};

TEST_P(KeyIndexBuilt, ChunkedOrderMatchesASortedArray)
{
    const bool inOrder = GetParam();
    std::mt19937 random(17);
    std::vector<std::string> keys; // by row
    auto keyOf = [](unsigned v) {
        char k[5] = {static_cast<char>('a' + v / 1000 % 26), static_cast<char>('a' + v / 100 % 10),
                     static_cast<char>('a' + v / 10 % 10), static_cast<char>('a' + v % 10), 0};
        return Padded(k);
    };
    std::vector<TRowId> initial;
    for (TRowId r = 0; r < 3000; ++r) {
        keys.push_back(keyOf(random() % 20000));
        initial.push_back(r);
    }
    TKeyIndex index({0}, false, kWidth);
    if (inOrder) {
        std::sort(keys.begin(), keys.end());
        index.BuildInOrder(keys.size(), [&](TRowId r, char* out) { keys[r].copy(out, kWidth); });
    } else {
        index.Build(initial, keys.size(), [&](TRowId r, char* out) { keys[r].copy(out, kWidth); });
    }
    std::vector<TRowId> model = initial;
    auto less = [&](TRowId a, TRowId b) { return keys[a] < keys[b] || (keys[a] == keys[b] && a < b); };
    std::sort(model.begin(), model.end(), less);
    std::vector<bool> alive(keys.size(), true);
    for (int step = 0; step < 6000; ++step) {
        if (random() % 3 != 0 || model.size() < 10) {
            // a row in, often at the end or at the front as appends and
            // inserts before the first do
            const unsigned kind = random() % 4;
            const std::string key = kind == 0 ? Padded(std::string("zzzz") + std::to_string(step))
                                    : kind == 1 ? Padded("A")
                                                : keyOf(random() % 20000);
            const auto row = static_cast<TRowId>(keys.size());
            keys.push_back(key);
            alive.push_back(true);
            index.Insert(row, key);
            model.insert(std::upper_bound(model.begin(), model.end(), row, less), row);
        } else {
            const TRowId row = model[random() % model.size()];
            index.Erase(row);
            model.erase(std::find(model.begin(), model.end(), row));
            alive[row] = false;
        }
        if (step % 500 != 0)
            continue;
        ASSERT_EQ(index.Size(), model.size()) << step;
        ASSERT_EQ(index.Rows(), model) << step;
        for (int probe = 0; probe < 50; ++probe) {
            const size_t i = random() % model.size();
            EXPECT_EQ(index.At(i), model[i]);
            EXPECT_EQ(index.PositionOf(model[i]), static_cast<long>(i));
            const std::string prefix = keys[model[i]].substr(0, 1 + random() % 3);
            const auto lo = std::partition_point(model.begin(), model.end(),
                                                 [&](TRowId r) { return keys[r].compare(0, prefix.size(), prefix) < 0; });
            const auto hi = std::partition_point(model.begin(), model.end(),
                                                 [&](TRowId r) { return keys[r].compare(0, prefix.size(), prefix) <= 0; });
            EXPECT_EQ(index.LowerBound(prefix), static_cast<size_t>(lo - model.begin())) << prefix;
            EXPECT_EQ(index.UpperBound(prefix), static_cast<size_t>(hi - model.begin())) << prefix;
            // searched outwards from anywhere, around the answer or far from it
            for (const size_t around : {size_t(0), i, size_t(random() % model.size()), model.size() - 1}) {
                EXPECT_EQ(index.LowerBound(prefix, around), static_cast<size_t>(lo - model.begin())) << prefix << " " << around;
                EXPECT_EQ(index.UpperBound(prefix, around), static_cast<size_t>(hi - model.begin())) << prefix << " " << around;
            }
            EXPECT_NE(index.FindEqual(keys[model[i]], platform::db::detail::kNoRow), platform::db::detail::kNoRow);
        }
    }
    // emptied, then filled again
    for (TRowId row : model)
        index.Erase(row);
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.LowerBound("a"), 0u);
    index.Insert(0, keys[0]);
    EXPECT_EQ(index.Rows(), std::vector<TRowId>{0});
}

INSTANTIATE_TEST_SUITE_P(KeyIndex, KeyIndexBuilt, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InOrder" : "FromRows"; });
