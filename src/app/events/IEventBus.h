#pragma once

#include "app/Prelude.h"

namespace VornGames::EventSystem {

/// Carries messages of any type between features that do not know each other:
///
///     _eventBus->Subscribe<ChestOpened>(this, &Mission::OnChestOpened);
///     _eventBus->Publish(ChestOpened{chestId});
///
/// Delivery happens inside `Publish`, in the order of subscription, and only within a domain. Unlike with an `Event`,
/// a handler's exception reaches the publisher, and so does an error if the handlers of the message that is being
/// delivered change meanwhile. A subscription ends with its owner.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    /// `handler` is a method of the owner or a function, and takes the message or nothing.
    template <class Message, class T, class Handler>
    void Subscribe(const T& owner, Handler handler, std::string domain = {}) {
        const Callback<const Message&> callback{owner, handler};
        const auto deliver = [callback](const void* message) {
            callback.CallUnguarded(*static_cast<const Message*>(message));
        };
        Add({std::move(domain), typeid(Message)}, {{owner, deliver}, GetKey(handler)});
    }

    /// Ends one subscription of that method, or without a method one of a function. Warns if there is none.
    template <class Message, class Method = std::nullptr_t>
    void Unsubscribe(const Owner& owner, Method method = nullptr, std::string domain = {}) {
        Remove({std::move(domain), typeid(Message)}, owner, GetKey(method));
    }

    template <class Message>
    void Publish(const Message& eventData, std::string domain = {}) {
        Deliver({std::move(domain), typeid(Message)}, &eventData);
    }

protected:
    /// A domain, and a type of message.
    using Channel = std::pair<std::string, std::type_index>;
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Listener {
        Callback<const void*> deliver;
        MethodKey method;
    };

    virtual void Add(const Channel& channel, Listener listener) = 0;
    virtual void Remove(const Channel& channel, const Owner& owner, MethodKey method) = 0;
    virtual void Deliver(const Channel& channel, const void* message) = 0;

private:
    template <class Handler>
    static MethodKey GetKey([[maybe_unused]] const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return std::bit_cast<MethodKey>(handler);
        else
            return {};
    }
};

} // namespace VornGames::EventSystem
