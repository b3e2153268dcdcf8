#pragma once

#include "engine/base/Callback.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace Engine {

/// Calls whoever has subscribed, in order. A subscription ends with its owner. A raise goes to the subscribers of that
/// moment, so handlers may subscribe, unsubscribe, throw, or destroy the event itself.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void Subscribe(Callback<Args...> callback) { Add({std::move(callback), {}}); }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Subscribe(Owner owner, Function function) {
        Subscribe({std::move(owner), std::move(function)});
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        Add({{owner, method}, std::bit_cast<MethodKey>(method)});
    }

    /// Ends every subscription of that owner.
    void Unsubscribe(const Owner& owner) {
        if (_subscribers)
            std::erase_if(Edit(), [&](const Subscriber& each) { return each.callback.GetOwner() == owner; });
    }

    /// Ends the latest subscription of that method, if there is one.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Owner& owner, Method method) {
        auto& subscribers = Edit();
        const auto latest = std::find_if(subscribers.rbegin(), subscribers.rend(), [&](const Subscriber& each) {
            return each.callback.GetOwner() == owner && each.method == std::bit_cast<MethodKey>(method);
        });
        if (latest != subscribers.rend())
            subscribers.erase(std::prev(latest.base()));
    }

    void Clear() { _subscribers = nullptr; }

    bool HasSubscribers() const {
        return _subscribers && std::ranges::any_of(*_subscribers, [](auto& each) { return bool{each.callback}; });
    }

    void Raise(Args... args) const {
        if (const auto subscribers = _subscribers) {
            for (const Subscriber& subscriber : *subscribers)
                subscriber.callback(args...);
        }
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Subscriber {
        Callback<Args...> callback;
        MethodKey method;
    };

    void Add(Subscriber subscriber) {
        auto& subscribers = Edit();
        std::erase_if(subscribers, [](const Subscriber& each) { return !each.callback; });
        subscribers.push_back(std::move(subscriber));
    }

    /// Leaves the list alone, and goes on with a copy, while a raise is walking it.
    std::vector<Subscriber>& Edit() {
        if (!_subscribers)
            _subscribers = std::make_shared<std::vector<Subscriber>>();
        else if (_subscribers.use_count() > 1)
            _subscribers = std::make_shared<std::vector<Subscriber>>(*_subscribers);
        return *_subscribers;
    }

    std::shared_ptr<std::vector<Subscriber>> _subscribers;
};

} // namespace Engine
