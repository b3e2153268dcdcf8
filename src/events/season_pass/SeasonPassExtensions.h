#pragma once

#include "app/Prelude.h"

namespace Events::SeasonPass::SeasonPassExtensions {

/// Swaps each element, from the first, with one at any place: the order that missions are tried in when drawn.
/// Returns the same list.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& items, Random& random = Random::Shared()) {
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.Next(count))]);
    return items;
}

} // namespace Events::SeasonPass::SeasonPassExtensions
