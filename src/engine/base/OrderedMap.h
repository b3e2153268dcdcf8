#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps insertion order, for maps whose order is seen, saved or sent. Look-up is linear, and an
/// insertion may move the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    /// Null when the key is not there.
    template <class Like = Key>
    const Value* Find(const Like& key) const {
        const auto entry = std::ranges::find_if(_entries, [&](const value_type& each) { return each.first == key; });
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    template <class Like = Key>
    Value* Find(const Like& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class Like = Key>
    bool Contains(const Like& key) const {
        return Find(key) != nullptr;
    }

    /// Throws, naming the key, when it is not there.
    template <class Like = Key>
    const Value& At(const Like& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range{fmt::format("The key {} is not in the map", DescribeKey(key))};
    }

    template <class Like = Key>
    Value GetOr(const Like& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    /// A key that is already there keeps its place.
    void Set(Key key, Value value) {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            _entries.emplace_back(std::move(key), std::move(value));
    }

    template <class Like = Key>
    bool Remove(const Like& key) {
        const auto entry = std::ranges::find_if(_entries, [&](const value_type& each) { return each.first == key; });
        if (entry == _entries.end())
            return false;
        _entries.erase(entry);
        return true;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(_entries, predicate);
    }

    bool operator==(const OrderedMap&) const = default;

private:
    /// An asset by its name, anything that can be printed as it prints, and the rest by its address.
    template <class Like>
    static std::string DescribeKey(const Like& key) {
        if constexpr (requires { key->GetAssetName(); })
            return key ? fmt::format("'{}'", key->GetAssetName()) : std::string{"null"};
        else if constexpr (fmt::is_formattable<Like>::value)
            return fmt::format("'{}'", key);
        else if constexpr (std::is_pointer_v<Like>)
            return fmt::format("{}", static_cast<const void*>(key));
        else
            return "(unprintable)";
    }

    std::vector<value_type> _entries;
};

} // namespace Engine
