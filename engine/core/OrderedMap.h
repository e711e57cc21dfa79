#pragma once
// A map that remembers the order in which keys were first added. The saved kingdom keeps its
// history maps in this order, because the save file lists entries the same way.
// Lookups are hashed; string maps accept std::string_view keys without allocating.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

template <class K>
struct OrderedMapIndex {
    using type = std::unordered_map<K, std::size_t>;
};
template <>
struct OrderedMapIndex<std::string> {
    using type = std::unordered_map<std::string, std::size_t, TransparentStringHash, std::equal_to<>>;
};

template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    template <class Key>
    const V* Find(const Key& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <class Key>
    V* Find(const Key& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <class Key>
    bool Contains(const Key& key) const { return index_.find(key) != index_.end(); }

    // Adds the key with `value` unless it is present; true when it was added.
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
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
        if (!Contains(key)) TryAdd(key, V{});
        return *Find(key);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); index_.clear(); }
    void reserve(std::size_t n) { entries_.reserve(n); index_.reserve(n); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    bool operator==(const OrderedMap& o) const { return entries_ == o.entries_; }

private:
    std::vector<Entry> entries_;
    typename OrderedMapIndex<K>::type index_;
};

}  // namespace engine
