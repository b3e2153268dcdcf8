#pragma once

#include "core/toolbox/collections/CollectionPools.h"

/// For anything that can be indexed. A `Generator` is a `Random` or a `SubtractiveRandom`. A pick from an empty list
/// throws `std::out_of_range`.
namespace Kto::Toolbox::ListExtensions {

/// These two give -1 if it is not there.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Predicate>
int FindIndex(const List& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

/// These three say whether they added it.
template <class List>
bool AddIfNotNull(List& list, typename List::value_type element) {
    if (!element)
        return false;
    list.push_back(std::move(element));
    return true;
}

template <class List>
bool AddUnique(List& list, typename List::value_type element) {
    if (IndexOf(list, element) >= 0)
        return false;
    list.push_back(std::move(element));
    return true;
}

template <class List>
bool AddUniqueIfNotNull(List& list, typename List::value_type element) {
    return element && AddUnique(list, std::move(element));
}

template <class List>
void SwapElementsAt(List& list, int fromIndex, int toIndex) {
    std::swap(list.at(static_cast<std::size_t>(fromIndex)), list.at(static_cast<std::size_t>(toIndex)));
}

template <class List, class Item>
void SwapElements(List& list, const Item& fromElement, const Item& toElement) {
    const int from = IndexOf(list, fromElement);
    const int to = IndexOf(list, toElement);
    if (from < 0 || to < 0)
        throw std::out_of_range{from < 0 ? "fromElement is not in the list" : "toElement is not in the list"};
    SwapElementsAt(list, from, to);
}

template <class List>
auto PopAt(List& list, std::size_t index) {
    auto element = std::move(list.at(index));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return element;
}

template <class List, class Generator = Random>
auto GetRandomElement(const List& list, Generator& random = Random::Shared()) {
    return *RandomChoice::Uniform(list, random);
}

template <class List, class Generator = Random>
auto PopRandomElement(List& list, Generator& random = Random::Shared()) {
    return PopAt(list, static_cast<std::size_t>(RandomChoice::Uniform(list, random) - list.cbegin()));
}

/// Asks for each weight once, in order.
template <class List, class WeightFunc, class Generator = Random>
std::size_t GetWeightedRandomIndex(const List& list, WeightFunc weightFunc, Generator& random = Random::Shared()) {
    auto weights = ListPool::Get<float>();
    float total = 0;
    for (const auto& element : list)
        total += weights.emplace_back(static_cast<float>(std::invoke(weightFunc, element)));
    return static_cast<std::size_t>(RandomChoice::Weighted(weights, std::identity{}, total, random) - weights.cbegin());
}

template <class List, class WeightFunc, class Generator = Random>
auto GetWeightedRandomElement(const List& list, WeightFunc weightFunc, Generator& random = Random::Shared()) {
    return list[GetWeightedRandomIndex(list, weightFunc, random)];
}

template <class List, class WeightFunc, class Generator = Random>
auto PopWeightedRandomElement(List& list, WeightFunc weightFunc, Generator& random = Random::Shared()) {
    return PopAt(list, GetWeightedRandomIndex(list, weightFunc, random));
}

} // namespace Kto::Toolbox::ListExtensions
