#pragma once

#include "core/Prelude.h"
#include "core/toolbox/collections/RandomChoice.h"

/// For an `OrderedMap` or a standard map. A pick from an empty one throws `std::out_of_range`.
namespace Kto::Toolbox::DictionaryExtensions {

/// Null if the key is not there.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, const typename Map::key_type& key) {
    if constexpr (requires { map.Find(key); }) {
        return map.Find(key);
    } else {
        const auto entry = map.find(key);
        return entry == map.end() ? nullptr : &entry->second;
    }
}

/// Throws at a key that is there already; the entries before it stay.
template <class Map, class Content>
void AddRange(Map& map, const Content& content) {
    for (const auto& [key, value] : content) {
        if (Find(map, key))
            throw std::invalid_argument{"The key is in the map already"};
        map[key] = value;
    }
}

template <class Map, class Generator = Random>
auto GetRandomElement(const Map& map, Generator& random = Random::Shared()) {
    return *RandomChoice::Uniform(map, random);
}

template <class Map, class Generator = Random>
auto GetRandomValue(const Map& map, Generator& random = Random::Shared()) {
    return GetRandomElement(map, random).second;
}

/// Throws `std::overflow_error` if whole numbers add up to more than their type holds.
template <class Map, class Weight = typename Map::mapped_type>
Weight SumWeights(const Map& weights) {
    std::conditional_t<std::is_integral_v<Weight>, Weight, double> total = 0;
    for (const auto& [key, weight] : weights) {
        if constexpr (!std::is_integral_v<Weight>)
            total += weight;
        else if (__builtin_add_overflow(total, weight, &total))
            throw std::overflow_error{"The weights are too large"};
    }
    return static_cast<Weight>(total);
}

/// The map's values are the weights.
template <class Map, class Generator = Random>
auto GetWeightedRandomElement(const Map& weights, Generator& random = Random::Shared()) {
    return *RandomChoice::Weighted(weights, &Map::value_type::second, static_cast<double>(SumWeights(weights)), random);
}

template <class Map, class Generator = Random>
auto GetWeightedRandomKey(const Map& weights, Generator& random = Random::Shared()) {
    return GetWeightedRandomElement(weights, random).first;
}

} // namespace Kto::Toolbox::DictionaryExtensions
