#pragma once

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace plume {

/// The framework's typed map, whose missing keys and doubled keys are errors that reach the
/// caller, unlike those of `std::unordered_map`. A `V` that can be none, such as a pointer or a
/// `Ref`, may be stored as none. Main thread only; it must not change while it is walked.
template <class K, class V>
class DictionaryView {
public:
    using Map = std::unordered_map<K, V>;

    DictionaryView() = default;
    explicit DictionaryView(int capacity) { Context.reserve(static_cast<std::size_t>(capacity)); }

    int Count() const { return static_cast<int>(Context.size()); }

    /// Throws `std::out_of_range` for a missing key.
    const V& operator[](const K& key) const { return Context.at(key); }
    V& operator[](const K& key) { return Context.at(key); }
    /// Stores the value, in place of any other under the key.
    void Set(const K& key, V value) { Context.insert_or_assign(key, std::move(value)); }

    /// Throws `std::invalid_argument` for a key that is there already.
    void Add(const K& key, V value) {
        if (!Context.try_emplace(key, std::move(value)).second) {
            throw std::invalid_argument("the key is in the map already");
        }
    }
    void Clear() { Context.clear(); }
    bool ContainsKey(const K& key) const { return Context.contains(key); }
    /// Whether there was an entry.
    bool Remove(const K& key) { return Context.erase(key) > 0; }
    /// Whether the key is there; `value` gets its value, or `V()` when it is missing.
    bool TryGetValue(const K& key, V& value) const {
        const auto found = Context.find(key);
        value = found == Context.end() ? V() : found->second;
        return found != Context.end();
    }

    /// Pairs of key and value, in no particular order.
    auto begin() const { return Context.begin(); }
    auto end() const { return Context.end(); }
    auto begin() { return Context.begin(); }
    auto end() { return Context.end(); }

private:
    Map Context;
};

}  // namespace plume
