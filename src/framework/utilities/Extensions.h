#pragma once

#include "engine/Prelude.h"
#include "engine/base/Observable.h"

namespace VornGames::Framework::Common {

/// The entries of both; where they share a key, the second's value in the first's place.
template <class Key, class Value>
OrderedMap<Key, Value> Merge(OrderedMap<Key, Value> first, const OrderedMap<Key, Value>& second) {
    for (const auto& [key, value] : second)
        first.Set(key, value);
    return first;
}

/// -1 if nothing matches.
template <std::ranges::range Sequence, class Predicate>
int FindIndex(const Sequence& sequence, Predicate predicate) {
    const auto match = std::ranges::find_if(sequence, predicate);
    return match == std::ranges::end(sequence)
               ? -1
               : static_cast<int>(std::ranges::distance(std::ranges::begin(sequence), match));
}

/// Observes whichever observable `select` gives for the source's current value, and lets go of the one before.
template <class T, class Select, class Selected>
void SelectObservable(Observable<T>& source, Select select, const Callback<const Selected&>& observer) {
    const auto subscription = std::make_shared<Owned<Object>>();
    source.Observe({observer.GetOwner(), [=](const T& value) {
                        *subscription = Make<Object>();
                        select(value).Observe({*subscription, observer});
                    }});
}

} // namespace VornGames::Framework::Common
