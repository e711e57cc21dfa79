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
