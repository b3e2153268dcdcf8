#pragma once

#include "app/Prelude.h"
#include "engine/base/SubtractiveRandom.h"

#include <ranges>

namespace App::RandomExtensions {

/// A pick by whole-number weights, which a saved seed repeats. Unlike the toolbox's it never picks a weight of 0, and
/// gives null when there is nothing else. It points into the list.
template <std::ranges::range List, class GetWeight>
const std::ranges::range_value_t<List>* GetRandomWithWeightFunction(const List& list, GetWeight getWeight,
                                                                    SubtractiveRandom& random) {
    int total = 0;
    for (const auto& element : list)
        total += std::invoke(getWeight, element);
    if (total < 0)
        throw std::out_of_range{"The weights add up to less than 0"};

    int rest = random.Next(total);
    for (const auto& element : list) {
        const int weight = std::invoke(getWeight, element);
        if (rest < weight)
            return &element;
        rest -= weight;
    }
    return nullptr;
}

} // namespace App::RandomExtensions
