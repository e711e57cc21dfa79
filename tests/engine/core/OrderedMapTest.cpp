#include <gtest/gtest.h>

#include <bit>

#include "common/engine/CollidingKeys.h"
#include "engine/core/OrderedMap.h"

namespace {

// The slots probed to add the keys to a table laid out as a history map lays its own: four
// slots a key, linear probing from the low bits of the key's hash.
template <class Hash>
std::size_t Probes(const std::vector<std::string>& keys, Hash hash) {
    const std::size_t mask = std::bit_ceil(keys.size() * 4) - 1;
    std::vector<bool> taken(mask + 1);
    std::size_t probes = 0;
    for (const std::string& key : keys) {
        std::size_t at = static_cast<std::uint32_t>(hash(key)) & mask;
        for (++probes; taken[at]; ++probes) at = (at + 1) & mask;
        taken[at] = true;
    }
    return probes;
}

// Ids made to collide under a public hash (a save may carry any ids) cost the keyed maps no
// more than plain ones; the map keeps them in the order they came.
TEST(OrderedMap, SixtyThousandIdsMadeToCollideCostWhatPlainOnesDo) {
    const std::vector<std::string> crafted = colliding::Ids(60000);
    const std::vector<std::string> plain = colliding::PlainIds(60000);
    // Under the unkeyed hash they do pile up (2,000 of them already cost a thousand times more).
    const std::vector<std::string> few(crafted.begin(), crafted.begin() + 2000);
    const std::vector<std::string> fewPlain(plain.begin(), plain.begin() + 2000);
    EXPECT_GT(Probes(few, colliding::UnkeyedHash), 100 * Probes(fewPlain, colliding::UnkeyedHash));
    EXPECT_LE(Probes(crafted, engine::TextHash), 5 * Probes(plain, engine::TextHash));

    engine::OrderedMap<bool> map;
    for (const std::string& id : crafted) ASSERT_TRUE(map.TryAdd(id, true));
    ASSERT_EQ(map.size(), 60000u);
    std::size_t i = 0;
    for (const auto& [key, value] : map) ASSERT_EQ(key, crafted[i++]);
    EXPECT_TRUE(map.Contains(crafted[12345]));
    EXPECT_FALSE(map.TryAdd(crafted[59999], false));
}

}  // namespace

// A reader keeps key positions while the lineage holds: every change that can lose or reorder
// keys must renew it, and adding keys or changing values must not.
TEST(OrderedMap, LineageChangesExactlyWhenPositionsMayNoLongerHold) {
    engine::OrderedMap<bool> map;
    map.TryAdd("a", false);
    std::uint64_t before = map.Lineage();
    map.TryAdd("b", true);
    map.Set("a", true);
    map.ValueAt(1) = false;
    EXPECT_EQ(map.Lineage(), before);
    EXPECT_EQ(map.IndexOf("b", static_cast<std::uint32_t>(engine::TextHash("b"))), 1u);
    EXPECT_EQ(map.IndexOf("c", static_cast<std::uint32_t>(engine::TextHash("c"))), engine::OrderedMap<bool>::NPOS);

    engine::OrderedMap<bool> copy = map;
    EXPECT_NE(copy.Lineage(), map.Lineage());
    before = map.Lineage();
    engine::OrderedMap<bool> moved = std::move(map);
    EXPECT_NE(moved.Lineage(), before);
    EXPECT_NE(map.Lineage(), before);  // NOLINT(bugprone-use-after-move): the moved-from map is another map
    before = copy.Lineage();
    copy = moved;
    EXPECT_NE(copy.Lineage(), before);
    before = copy.Lineage();
    copy.clear();
    EXPECT_NE(copy.Lineage(), before);
}
