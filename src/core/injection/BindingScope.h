#pragma once

#include "core/Prelude.h"

namespace Core {

/// The injector for one stretch of the game's life, such as a scene or a run between restarts. It owns what it makes,
/// and remembers what it binds so that it can all be unbound together.
class BindingScope {
public:
    BindingScope() = default;
    ~BindingScope();
    BindingScope(const BindingScope&) = delete;
    BindingScope& operator=(const BindingScope&) = delete;

    /// Name `T` to bind under an interface or a base class: `Bind<IBallManager>(_ballManager)`.
    template <class T>
    void Bind(const Ref<T>& object, std::string id = {}) {
        Bind(Binding::Of(object, std::move(id)));
    }
    /// An asset, which is then injected as `Inject<const T>`.
    template <std::derived_from<Asset> T>
    void Bind(const T* asset, std::string id = {}) {
        Bind(Ref{asset}, std::move(id));
    }
    void Bind(const Binding& binding);

    template <class Pointer>
    static void Inject(const Pointer& object) {
        InjectionContainer::GetInjector().Inject(object);
    }

    template <class T>
    void InjectAndBind(const Ref<T>& object, std::string id = {}) {
        Inject(object);
        Bind(object, std::move(id));
    }

    /// A new `T` that lives as long as the scope, neither injected nor bound.
    template <class T, class... Args>
    Ref<T> Create(Args&&... args) {
        Owned<T> object = Make<T>(std::forward<Args>(args)...);
        const Ref<T> created = object;
        _owned.push_back(std::move(object));
        return created;
    }

    /// The same, injected.
    template <class T, class... Args>
    Ref<T> Instantiate(Args&&... args) {
        const Ref<T> object = Create<T>(std::forward<Args>(args)...);
        Inject(object);
        return object;
    }

    /// The usual way to make a service. It is bound under `As`.
    template <class T, class As = T>
    Ref<T> InstantiateAndBind(std::string id = {}) {
        const Ref<T> object = Instantiate<T>();
        Bind<As>(Ref<As>{object}, std::move(id));
        return object;
    }

    template <class T>
    static Ref<T> Get(std::string_view id = {}) {
        return InjectionContainer::GetInjector().Get<T>(id);
    }

    /// In the order they were bound. The objects live on.
    void UnbindAll();
    /// Ends what it has made, the latest first.
    void ReleaseAll();

private:
    std::vector<Binding> _activeBinds;
    std::vector<Owned<Object>> _owned;
};

} // namespace Core
