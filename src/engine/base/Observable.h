#pragma once

#include "engine/base/Event.h"

namespace Engine {

/// A value that tells when it changes.
template <class T>
class Observable {
public:
    Event<const T&> OnChanged;

    explicit Observable(T value = {}) : _value(std::move(value)) {}

    const T& Get() const { return _value; }

    void Set(T value) {
        if (value == _value)
            return;
        _value = value;
        OnChanged.Raise(value);
    }

    /// Calls back now with the current value, and then at every change.
    void Observe(const Callback<const T&>& callback) {
        OnChanged.Subscribe(callback);
        callback(T{_value});
    }

private:
    T _value;
};

} // namespace Engine
