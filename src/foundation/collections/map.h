#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/error.h"

namespace velmora::foundation {

/// A map whose look-ups answer with an optional. It is a handle: copies share their entries.
template <class K, class V>
class Map {
public:
    using Dictionary = std::map<K, V>;

    struct Entry {
        K Key;
        V Value;

        static Entry Create(K key, V value) { return {std::move(key), std::move(value)}; }
    };

    /// Seen through the map's write indexer: assigning to it puts the value, reading it reads the map.
    class Slot {
    public:
        Slot(Map& map, K key) : map_(map), key_(std::move(key)) {}
        Slot& operator=(V value) {
            map_.Put(key_, std::move(value));
            return *this;
        }
        /// Throws KeyNotFoundException.
        operator V() const { return std::as_const(map_)[key_]; }

    private:
        Map& map_;
        K key_;
    };

    /// The keys as they are when it is walked, not as they were when it was asked for.
    class KeysView {
        using Keys = decltype(std::views::keys(std::declval<const Dictionary&>()));

    public:
        using value_type = K;
        using const_iterator = std::ranges::iterator_t<const Keys>;
        using iterator = const_iterator;

        explicit KeysView(std::shared_ptr<const Dictionary> dictionary) : dictionary_(std::move(dictionary)) {}
        const_iterator begin() const { return View().begin(); }
        const_iterator end() const { return View().end(); }
        std::size_t size() const { return dictionary_->size(); }

    private:
        // Its iterators are the dictionary's, so they outlive the view.
        const Keys View() const { return std::views::keys(*dictionary_); }

        std::shared_ptr<const Dictionary> dictionary_;
    };

    Map() = default;
    static Map Empty() { return {}; }
    /// Of two entries with one key, the later counts.
    static Map Of(std::initializer_list<Entry> values) {
        Map map;
        for (const auto& entry : values) map.Put(entry.Key, entry.Value);
        return map;
    }
    /// Shares the dictionary: a change to either is seen by both.
    static Map ToMap(std::shared_ptr<Dictionary> dictionary) {
        Map map;
        map.innerDictionary_ = std::move(dictionary);
        return map;
    }

    bool IsEmpty() const { return innerDictionary_->empty(); }
    int Size() const { return int(innerDictionary_->size()); }
    bool ContainsKey(const K& key) const { return innerDictionary_->contains(key); }
    std::optional<V> Get(const K& key) const {
        const auto found = innerDictionary_->find(key);
        return found == innerDictionary_->end() ? std::nullopt : std::optional(found->second);
    }
    /// Throws KeyNotFoundException.
    V operator[](const K& key) const {
        if (auto value = Get(key)) return std::move(*value);
        throw KeyNotFoundException("The given key was not present in the dictionary.");
    }
    Slot operator[](const K& key) { return Slot(*this, key); }
    void Put(const K& key, V value) { innerDictionary_->insert_or_assign(key, std::move(value)); }
    std::optional<V> Remove(const K& key) {
        auto node = innerDictionary_->extract(key);
        return node ? std::optional(std::move(node.mapped())) : std::nullopt;
    }

    /// The action must not add or remove entries.
    template <class F>
    void ForEach(F action) const {
        for (const auto& [key, value] : *innerDictionary_) action(key, value);
    }
    KeysView Keys() const { return KeysView(innerDictionary_); }
    std::vector<V> Values() const {
        std::vector<V> values;
        ForEach([&](const K&, const V& value) { values.push_back(value); });
        return values;
    }

private:
    std::shared_ptr<Dictionary> innerDictionary_ = std::make_shared<Dictionary>();
};

template <class K, class V>
using Groups = std::vector<std::pair<K, std::vector<V>>>;

/// From each group's key to all its elements. Throws ArgumentException when two groups have one key.
template <class K, class V>
Map<K, std::vector<V>> ToMultiMap(const Groups<K, V>& grouped) {
    Map<K, std::vector<V>> map;
    for (const auto& [key, elements] : grouped) {
        if (map.ContainsKey(key)) throw ArgumentException("An item with the same key has already been added.");
        map.Put(key, elements);
    }
    return map;
}

/// From each group's key to its first element.
template <class K, class V>
Map<K, V> ToMap(const Groups<K, V>& grouped) {
    Map<K, V> map;
    ToMultiMap(grouped).ForEach([&](const K& key, const std::vector<V>& elements) { map.Put(key, elements.at(0)); });
    return map;
}

}  // namespace velmora::foundation
