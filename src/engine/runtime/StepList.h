#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// The things that one runner steps at a phase of each frame, in the order they joined: a list of its own spares each
/// of them a subscription to the frame. One that leaves leaves a gap, so that a pass under way is not disturbed, and
/// one that joins during a pass waits for the next.
template <class T>
class StepList {
public:
    void Add(T& item) { _items.emplace_back(&item); }
    void Remove(const T& item) {
        std::ranges::replace_if(_items, [&](const Ref<T>& each) { return each.Get() == &item; }, Ref<T>{});
    }

    /// Closes the gaps, then hands each to `step`; what one of them throws is logged and keeps no other from its turn.
    template <class Step>
    void StepAll(Step&& step) {
        std::erase(_items, nullptr);
        ForEach(step);
    }

    /// As `StepAll`, but leaves the gaps, for a second pass within the same frame.
    template <class Step>
    void ForEach(Step&& step) {
        for (std::size_t i = 0, count = _items.size(); i < count; ++i) {
            if (T* item = _items[i].Get())
                RunGuarded([&] { step(*item); });
        }
    }

private:
    std::vector<Ref<T>> _items;
};

} // namespace Engine
