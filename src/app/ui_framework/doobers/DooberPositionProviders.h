#pragma once

#include "app/ui_framework/doobers/DooberPayload.h"

namespace Kto::UI {

/// Finds the pixel for a `DooberPlace`, by the type of its value.
class DooberPositionProviders {
public:
    template <class T>
    using Provider = std::function<std::optional<Vec2>(const T& value, const Ref<Camera>& camera)>;

    DooberPositionProviders();

    /// The higher priority is asked first, and the first that answers decides. The built-in ones have -1.
    template <class T>
    void Register(Provider<T> provider, int priority = 0) {
        _providers[typeid(T)].emplace(priority, [provider = std::move(provider)](const DooberPlace& place) {
            return provider(std::any_cast<const T&>(place.value), place.camera);
        });
    }

    /// Removes all for that type. False if there were none.
    template <class T>
    bool Unregister() {
        return _providers.erase(typeid(T)) > 0;
    }

    std::optional<Vec2> GetScreenPosition(const DooberPlace& place) const;

private:
    using ByPriority = std::multimap<int, std::function<std::optional<Vec2>(const DooberPlace&)>, std::greater<>>;

    std::unordered_map<std::type_index, ByPriority> _providers;
};

} // namespace Kto::UI
