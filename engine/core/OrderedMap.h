#pragma once
// A map from text keys that remembers the order in which keys were first added. The saved
// kingdom keeps its history maps in this order, because the save file lists entries the same
// way. Keys are never removed.
//
// The characters of every key live in one buffer, and each entry holds where its key lies
// there: a map owns three allocations (entries, key characters, hash table), not one per
// key, so a late-game kingdom with three maps of a thousand ids is copied and loaded with a
// handful of allocations instead of three thousand. Keys are handed out as std::string_view;
// they stay valid until the map is changed (an added key may move the buffer).
//
// Each map carries a lineage: a number no other map of the process had, renewed whenever its
// keys could be lost or reordered (made, copied or moved into, moved from, cleared). While it
// holds, every key found is still there at the same position, so a reader that looks the same
// keys up again and again may keep their positions.
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The hashes of texts and ids a file brings (event ids, class names, object ids) are keyed
// with four words drawn once per process, so nobody outside it can choose keys that all fall
// into one slot. Neither the save file nor any order the game shows depends on them.
struct HashKey {
    std::uint64_t k[4];
    static const HashKey& Process() {
        static const HashKey key = [] {
            std::random_device device;
            HashKey drawn{};
            for (std::uint64_t& word : drawn.k) word = (std::uint64_t{device()} << 32) ^ device();
            return drawn;
        }();
        return key;
    }
};

// The full 128-bit product of the two, its halves folded: a difference in either input
// spreads over the whole result in a way that depends on both (so on the key).
inline std::uint64_t FoldMultiply(std::uint64_t a, std::uint64_t b) {
    __extension__ using Wide = unsigned __int128;
    Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A keyed hash of one number (ids, positions).
inline std::uint64_t MixKeyed(std::uint64_t value) {
    const HashKey& key = HashKey::Process();
    return FoldMultiply(value ^ key.k[0], key.k[1]) ^ FoldMultiply(value ^ key.k[2], key.k[3]);
}

// Strings a word at a time, each folded into the state with the process's key. Inline and
// cheap: loading a late game hashes three thousand ids.
inline std::uint64_t TextHash(std::string_view key) {
    const HashKey& secret = HashKey::Process();
    std::uint64_t h = secret.k[2] ^ key.size();
    auto mix = [&](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        h = FoldMultiply(word ^ secret.k[0], h ^ secret.k[1]);
    };
    if (key.size() >= 8) {
        std::size_t i = 0;
        for (; i + 8 <= key.size(); i += 8) mix(key.data() + i);
        if (i < key.size()) mix(key.data() + key.size() - 8);  // the last word, overlapping
    } else {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < key.size(); ++i)
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
        h = FoldMultiply(word ^ secret.k[0], h ^ secret.k[1]);
    }
    // Slots are taken from the low bits: they depend on every word through the last fold.
    return FoldMultiply(h ^ secret.k[3], secret.k[2] ^ 0x9E3779B97F4A7C15ull);
}

template <class V>
class OrderedMap {
    // Its key's hash, so that probing and growing rehash nothing (the low half: a table of
    // 32-bit slots indexes no more), where the key lies in keyChars_ (keys of four gigabytes
    // are not ours to keep), and its value. Kept small: a late game's maps hold thousands.
    struct Entry {
        std::uint32_t hash;
        std::uint32_t keyStart;
        std::uint32_t keySize;
        V value;
    };

public:
    // Walks the entries in order as (key, value) pairs made on the fly, so that
    // `for (const auto& [key, value] : map)` reads as it would over a map of strings.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = std::pair<std::string_view, V>;
        using reference = std::pair<std::string_view, const V&>;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        reference operator*() const { return {map_->KeyOf(*entry_), entry_->value}; }
        // The key's TextHash, low half, kept since it was added: a writer that looks keys up
        // again by text need not hash them again.
        std::uint32_t KeyHash() const { return entry_->hash; }
        const_iterator& operator++() {
            ++entry_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++entry_;
            return before;
        }
        bool operator==(const const_iterator& o) const { return entry_ == o.entry_; }

    private:
        friend class OrderedMap;
        const_iterator(const OrderedMap* map, const Entry* entry) : map_(map), entry_(entry) {}
        const OrderedMap* map_ = nullptr;
        const Entry* entry_ = nullptr;
    };

    static constexpr std::size_t NPOS = SIZE_MAX;

    OrderedMap() = default;

    const V* Find(std::string_view key) const { return Find(key, static_cast<std::uint32_t>(TextHash(key))); }
    V* Find(std::string_view key) { return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key)); }
    // The same with the key's TextHash (its low half) worked out beforehand, for keys that are
    // looked up again and again (the ids of the event table's condition cells).
    const V* Find(std::string_view key, std::uint32_t hash) const {
        std::size_t at = Locate(key, hash);
        return slots_.empty() || slots_[at] == kEmpty ? nullptr : &entries_[slots_[at] - 1].value;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The position of the key (from 0, in the order of adding), NPOS when absent; `hash` is its
    // TextHash, low half. The position holds for as long as the lineage does.
    std::size_t IndexOf(std::string_view key, std::uint32_t hash) const {
        std::size_t at = Locate(key, hash);
        return slots_.empty() || slots_[at] == kEmpty ? NPOS : slots_[at] - 1;
    }
    std::uint64_t Lineage() const { return lineage_.value; }

    // Adds the key with `value` unless it is present; true when it was added.
    bool TryAdd(std::string_view key, V value) {
        // Key positions are 32-bit (see Entry); the library's own containers fail the same way.
        if (keyChars_.size() + key.size() > UINT32_MAX) throw std::length_error("OrderedMap keys exceed 4 GiB");
        auto hash = static_cast<std::uint32_t>(TextHash(key));
        // Room first, so that one probe serves both the check and the insert.
        if ((entries_.size() + 1) * LOAD_DIVISOR > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        std::size_t at = Locate(key, hash);
        if (slots_[at] != kEmpty) return false;
        slots_[at] = static_cast<std::uint32_t>(entries_.size() + 1);
        entries_.push_back({hash, static_cast<std::uint32_t>(keyChars_.size()), static_cast<std::uint32_t>(key.size()),
                            std::move(value)});
        keyChars_.append(key);
        return true;
    }
    // Replaces the value of a present key, or appends the key.
    void Set(std::string_view key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
        } else {
            TryAdd(key, std::move(value));
        }
    }
    V& operator[](std::string_view key) {
        if (V* found = Find(key)) return *found;
        TryAdd(key, V{});
        return entries_.back().value;
    }

    // The value of the entry added `index`-th (from 0).
    V& ValueAt(std::size_t index) { return entries_[index].value; }
    const V& ValueAt(std::size_t index) const { return entries_[index].value; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        lineage_ = LineageTag();
        entries_.clear();
        keyChars_.clear();
        slots_.clear();
    }
    // Room for `n` entries whose keys take `keyBytes` characters in all, so that filling the
    // map allocates nothing more.
    void reserve(std::size_t n, std::size_t keyBytes = 0) {
        entries_.reserve(n);
        keyChars_.reserve(keyBytes);
        std::size_t wanted = 16;
        while (wanted < n * LOAD_DIVISOR) wanted *= 2;
        if (wanted > slots_.size()) Rehash(wanted);
    }

    const_iterator begin() const { return {this, entries_.data()}; }
    const_iterator end() const { return {this, entries_.data() + entries_.size()}; }

    // The same keys with the same values, in the same order.
    bool operator==(const OrderedMap& o) const {
        if (size() != o.size()) return false;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (KeyOf(entries_[i]) != o.KeyOf(o.entries_[i]) || !(entries_[i].value == o.entries_[i].value))
                return false;
        return true;
    }

private:
    // A fresh number on every construction and assignment, either way of a move included: a
    // map that received or gave away its entries is another map to the readers of positions.
    struct LineageTag {
        static std::uint64_t Next() {
            static std::atomic<std::uint64_t> counter{0};
            return counter.fetch_add(1, std::memory_order_relaxed) + 1;
        }
        LineageTag() : value(Next()) {}
        LineageTag(const LineageTag&) : value(Next()) {}
        LineageTag(LineageTag&& o) noexcept : value(Next()) { o.value = Next(); }
        LineageTag& operator=(const LineageTag&) {
            value = Next();
            return *this;
        }
        LineageTag& operator=(LineageTag&& o) noexcept {
            value = Next();
            o.value = Next();
            return *this;
        }
        std::uint64_t value;
    };

    static constexpr std::uint32_t kEmpty = 0;  // slots hold entry position + 1
    // The table keeps at least this many slots per entry. A quarter full, most probes end at
    // their first slot: whether a slot is taken is a branch no predictor can learn, and at
    // half full it cost a third of filling a map. Four bytes a slot keep that cheap.
    static constexpr std::size_t LOAD_DIVISOR = 4;

    std::string_view KeyOf(const Entry& entry) const {
        return std::string_view(keyChars_).substr(entry.keyStart, entry.keySize);
    }

    // The slot holding `key`, or the empty slot where it would go. Needs a non-empty table.
    std::size_t Locate(std::string_view key, std::uint32_t hash) const {
        if (slots_.empty()) return 0;
        std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            std::uint32_t slot = slots_[at];
            if (slot == kEmpty) return at;
            const Entry& entry = entries_[slot - 1];
            if (entry.hash == hash && KeyOf(entry) == key) return at;
        }
    }

    void Rehash(std::size_t capacity) {
        slots_.assign(capacity, kEmpty);
        std::size_t mask = capacity - 1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            std::size_t at = entries_[i].hash & mask;
            while (slots_[at] != kEmpty) at = (at + 1) & mask;
            slots_[at] = static_cast<std::uint32_t>(i + 1);
        }
    }

    std::vector<Entry> entries_;
    std::string keyChars_;  // every key's characters, one after another
    std::vector<std::uint32_t> slots_;
    LineageTag lineage_;
};

}  // namespace engine
