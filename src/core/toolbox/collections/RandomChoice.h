#pragma once

#include <functional>
#include <iterator>
#include <stdexcept>

/// What the picks from lists and from dictionaries share. Each draws exactly one number, and gives an iterator.
namespace Kto::Toolbox::RandomChoice {

template <class Collection>
void ThrowIfEmpty(const Collection& collection) {
    if (std::empty(collection))
        throw std::out_of_range{"There is nothing to pick from"};
}

template <class Collection, class Generator>
auto Uniform(const Collection& collection, Generator& random) {
    const int index = random.Next(static_cast<int>(std::size(collection)));
    ThrowIfEmpty(collection);
    return std::next(std::begin(collection), index);
}

template <class Collection, class GetWeight, class Generator>
auto Weighted(const Collection& collection, GetWeight getWeight, double total, Generator& random) {
    double rest = random.NextDouble() * total;
    ThrowIfEmpty(collection);
    for (auto each = std::begin(collection);; ++each) {
        const auto weight = static_cast<double>(std::invoke(getWeight, *each));
        // `<=` on purpose: when every weight is 0, the first is picked. Rounding may leave a rest for the last.
        if (rest <= weight || std::next(each) == std::end(collection))
            return each;
        rest -= weight;
    }
}

} // namespace Kto::Toolbox::RandomChoice
