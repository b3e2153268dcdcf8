/*
 * Keeps one event for each signal type, made on first use, so a listener and a sender may come in
 * either order and still meet at the same event.
 */
#pragma once

#include "engine/Prelude.h"

#include <typeindex>
#include <unordered_map>

namespace VornGames::Framework {

/// Announcements between the framework's services, told apart by their type.
class SignalBus : public Object {
public:
    template <class Signal>
    Event<const Signal&>& On() {
        std::shared_ptr<void>& event = _events[typeid(Signal)];
        if (!event)
            event = std::make_shared<Event<const Signal&>>();
        // The cast holds because the map key and the stored event come from the same `Signal`.
        return *static_cast<Event<const Signal&>*>(event.get());
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        On<Signal>().Raise(signal);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _events;
};

} // namespace VornGames::Framework
