#pragma once

#include "app/events/IEventBus.h"

namespace VornGames::EventSystem {

/// The bus. It keeps nothing but its listeners: no queue and no history.
class EventBus final : public Object, public IEventBus {
private:
    struct Listeners {
        std::vector<Listener> list;
        /// Counts the changes, so that a delivery notices them.
        unsigned version = 0;
    };

    void Add(const Channel& channel, Listener listener) override;
    void Remove(const Channel& channel, const Owner& owner, MethodKey method) override;
    void Deliver(const Channel& channel, const void* message) override;

    /// An entry is never removed, as a delivery may be walking it.
    std::map<Channel, Listeners> _eventDomains;
};

} // namespace VornGames::EventSystem
