#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Owner.h"

#include <functional>

namespace Engine {

class Routine;

/// A function stored for later, which falls silent when its owner expires: `{this, [this] { ... }}` or
/// `{this, &Shop::OnAdClosed}`. The function may take all of the arguments or none. An exception that it throws is
/// logged and goes no further. An empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    Callback(Owner owner, Function function) : _owner(std::move(owner)), _function(Adapt(std::move(function))) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : Callback(Owner{owner}, std::bind_front(method, owner)) {}

    explicit operator bool() const { return _owner.IsAlive(); }
    const Owner& GetOwner() const { return _owner; }

    void operator()(Args... args) const {
        RunGuarded([&] { CallUnguarded(std::forward<Args>(args)...); });
    }

    /// Lets an exception through to the caller.
    void CallUnguarded(Args... args) const {
        // The function may well overwrite the callback that holds it.
        if (const auto function = _function; *this)
            (*function)(std::forward<Args>(args)...);
    }

private:
    using Stored = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<const Stored> Adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            static_assert(!std::same_as<std::invoke_result_t<Function&, Args...>, Routine>,
                          "A routine does nothing until it is started: call StartRoutine in the callback");
            return std::make_shared<const Stored>(std::move(function));
        } else {
            return std::make_shared<const Stored>(
                [function = std::move(function)](Args...) mutable { static_cast<void>(function()); });
        }
    }

    Owner _owner;
    std::shared_ptr<const Stored> _function;
};

} // namespace Engine
