/*
 * Keeps a list of listeners per channel and hands each message to them at once, in the order they
 * were added. Each change to a list raises its version, which lets a delivery detect that its list
 * changed under it.
 */
#include "app/events/EventBus.h"

namespace VornGames::EventSystem {

void EventBus::Add(const Channel& channel, Listener listener) {
    Listeners& listeners = _eventDomains[channel];
    std::erase_if(listeners.list, [](const Listener& each) { return !each.deliver; });
    listeners.list.push_back(std::move(listener));
    ++listeners.version;
}

void EventBus::Remove(const Channel& channel, const Owner& owner, MethodKey method) {
    Listeners& listeners = _eventDomains[channel];
    // Removes one match only, so a method added twice has to be removed twice.
    const auto first = std::ranges::find_if(listeners.list, [&](const Listener& each) {
        return each.deliver.GetOwner() == owner && each.method == method;
    });
    if (first == listeners.list.end()) {
        Log::Warning("[EventBus] EventBus could not found subscription to remove for domain({})",
                     channel.first.empty() ? "EventBus" : channel.first);
        return;
    }
    listeners.list.erase(first);
    ++listeners.version;
}

void EventBus::Deliver(const Channel& channel, const void* message) {
    // A channel without listeners gets an empty entry here and the loop does nothing.
    const Listeners& listeners = _eventDomains[channel];
    const unsigned version = listeners.version;
    for (const Listener& listener : listeners.list) {
        listener.deliver.CallUnguarded(message);
        // Tested before the loop advances, since a changed vector may have invalidated its
        // iterators. Changes to other channels do not count.
        if (listeners.version != version) {
            throw std::logic_error{fmt::format("The collection of listeners to {} was modified during enumeration",
                                               FullTypeName(channel.second))};
        }
    }
}

} // namespace VornGames::EventSystem
