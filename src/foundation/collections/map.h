#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/error.h"

namespace velmora::foundation {

/// A map whose look-ups answer with an optional. It is a handle: copies share their entries.
template <class K, class V>
class Map {
public:
    using Dictionary = std::map<K, V>;
    using Entry = std::pair<K, V>;

    Map() = default;
    static Map Empty() { return {}; }
    /// Of two entries with one key, the later counts.
    static Map Of(std::initializer_list<Entry> values) {
        Map map;
        for (const auto& [key, value] : values) map.Put(key, value);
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
    std::vector<K> Keys() const {
        std::vector<K> keys;
        ForEach([&](const K& key, const V&) { keys.push_back(key); });
        return keys;
    }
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
