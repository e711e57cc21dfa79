#pragma once
// Test helper: event ids made to collide under the unkeyed word hash the history maps used to
// have (a public function, so anyone could make them): 8-byte ids of bytes 1 to 127 (valid
// UTF-8) whose 64-bit hashes share their low 32 bits, the part a map's table looks at.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace colliding {

constexpr std::uint64_t C1 = 0xFF51AFD7ED558CCDull;
constexpr std::uint64_t C2 = 0xC4CEB9FE1A85EC53ull;

// The unkeyed hash, as it was.
inline std::uint64_t UnkeyedHash(std::string_view key) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    auto mix = [&h](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        h = std::rotl(h ^ word, 29) * C1;
    };
    if (key.size() >= 8) {
        std::size_t i = 0;
        for (; i + 8 <= key.size(); i += 8) mix(key.data() + i);
        if (i < key.size()) mix(key.data() + key.size() - 8);
    } else {
        for (std::size_t i = 0; i < key.size(); ++i)
            h ^= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
    }
    h ^= h >> 33;
    h *= C1;
    h ^= h >> 33;
    h *= C2;
    h ^= h >> 33;
    return h;
}

inline std::uint64_t Inverse(std::uint64_t odd) {
    std::uint64_t x = odd;
    for (int i = 0; i < 6; ++i) x *= 2 - odd * x;
    return x;
}

// `count` distinct ids whose UnkeyedHash ends in the same 32 bits: each is the hash's inverse
// of a chosen value, kept when its bytes are all between 1 and 127.
inline std::vector<std::string> Ids(std::size_t count) {
    const std::uint64_t inv1 = Inverse(C1), inv2 = Inverse(C2);
    std::vector<std::string> ids;
    ids.reserve(count);
    for (std::uint64_t high = 1; ids.size() < count; ++high) {
        std::uint64_t x = (high << 32) | 0x5A17C0DEu;
        x ^= x >> 33;
        x *= inv2;
        x ^= x >> 33;
        x *= inv1;
        x ^= x >> 33;
        std::uint64_t word = std::rotr(x * inv1, 29) ^ (0x9E3779B97F4A7C15ull ^ 8);
        if ((word & 0x8080808080808080ull) != 0) continue;
        bool zero = false;
        for (int b = 0; b < 8; ++b) zero |= ((word >> (8 * b)) & 0xFF) == 0;
        if (zero) continue;
        std::string id(8, '\0');
        std::memcpy(id.data(), &word, 8);
        ids.push_back(id);
    }
    return ids;
}

// Plain ids, as a table names its events.
inline std::vector<std::string> PlainIds(std::size_t count) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back("SuKien" + std::to_string(i));
    return ids;
}

}  // namespace colliding
