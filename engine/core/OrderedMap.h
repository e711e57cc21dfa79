#pragma once
// A map that remembers the order in which keys were first added. The saved kingdom keeps its
// history maps in this order, because the save file lists entries the same way.
// Each key is stored once, in the entry list; a flat open-addressing table of entry positions
// finds it (no node per key: a late-game save builds three maps of a thousand ids on load).
// String maps accept std::string_view keys without allocating. Keys are never removed.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class K>
struct OrderedMapHash {
    std::size_t operator()(const K& key) const { return std::hash<K>{}(key); }
};
// Strings a word at a time, then a full avalanche (ids often differ only in their last
// digits). Inline and cheap: loading a late game hashes three thousand ids.
template <>
struct OrderedMapHash<std::string> {
    std::size_t operator()(std::string_view key) const {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
        auto mix = [&h](const char* at) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            h = std::rotl(h ^ word, 29) * 0xFF51AFD7ED558CCDull;
        };
        if (key.size() >= 8) {
            std::size_t i = 0;
            for (; i + 8 <= key.size(); i += 8) mix(key.data() + i);
            if (i < key.size()) mix(key.data() + key.size() - 8);  // the last word, overlapping
        } else {
            for (std::size_t i = 0; i < key.size(); ++i)
                h ^= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
        }
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }
};

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    OrderedMap() = default;

    template <class Key>
    const V* Find(const Key& key) const {
        std::size_t at = Locate(key, OrderedMapHash<K>{}(key));
        return slots_.empty() || slots_[at] == kEmpty ? nullptr : &entries_[slots_[at] - 1].second;
    }
    template <class Key>
    V* Find(const Key& key) {
        return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key));
    }
    template <class Key>
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Adds the key with `value` unless it is present; true when it was added. A string map
    // takes a std::string_view too, and builds its key only when it adds one.
    template <class Key>
    bool TryAdd(Key&& key, V value) {
        std::size_t hash = OrderedMapHash<K>{}(key);
        // Room first, so that one probe serves both the check and the insert.
        if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        std::size_t at = Locate(key, hash);
        if (slots_[at] != kEmpty) return false;
        slots_[at] = static_cast<std::uint32_t>(entries_.size() + 1);
        entries_.emplace_back(std::forward<Key>(key), std::move(value));
        hashes_.push_back(hash);
        return true;
    }
    // Replaces the value of a present key, or appends the key.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
        } else {
            TryAdd(key, std::move(value));
        }
    }
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        TryAdd(key, V{});
        return entries_.back().second;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        hashes_.clear();
        slots_.clear();
    }
    void reserve(std::size_t n) {
        entries_.reserve(n);
        hashes_.reserve(n);
        std::size_t wanted = 16;
        while (wanted < n * 2) wanted *= 2;
        if (wanted > slots_.size()) Rehash(wanted);
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    bool operator==(const OrderedMap& o) const { return entries_ == o.entries_; }

private:
    static constexpr std::uint32_t kEmpty = 0;  // slots hold entry position + 1

    // The slot holding `key`, or the empty slot where it would go. Needs a non-empty table.
    template <class Key>
    std::size_t Locate(const Key& key, std::size_t hash) const {
        if (slots_.empty()) return 0;
        std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            std::uint32_t slot = slots_[at];
            if (slot == kEmpty) return at;
            if (hashes_[slot - 1] == hash && entries_[slot - 1].first == key) return at;
        }
    }

    void Rehash(std::size_t capacity) {
        slots_.assign(capacity, kEmpty);
        std::size_t mask = capacity - 1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            std::size_t at = hashes_[i] & mask;
            while (slots_[at] != kEmpty) at = (at + 1) & mask;
            slots_[at] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::size_t> hashes_;  // of each entry's key, so probing and growing rehash nothing
    std::vector<std::uint32_t> slots_;
};

}  // namespace engine
