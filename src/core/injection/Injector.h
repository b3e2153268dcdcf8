#pragma once

// How the parts of the game find each other.
//
// Shared objects are *bound* under a type, and perhaps an id. *Injecting* an object fills its `Inject<T>` fields from
// those bindings. A field whose object is not bound yet waits, and is filled the moment it is, so the order in which
// services are made does not matter. Types match exactly: a service that is wanted by its interface is bound under it.
// A field marked `WhileBound` follows its binding instead: filled while something is bound, empty while nothing is.
//
// What a template makes is injected as it is made (`Engine::MadeComponents`); services are injected by the scope that
// makes them, and objects that a service makes for itself by the `Instantiator` that it is given.
//
// The injector owns nothing but its `Instantiator`, and forgets an object that expires. Bind through a
// `BindingScope`, such as a scene's context, which owns what it makes and unbinds it again.

#include "core/injection/Inject.h"

#include <deque>

namespace Core {

class Injector;

/// Injects the objects that a service makes for itself, such as a mission from its prototype or a save for each event,
/// as if a scope had made them. It is bound from the start: `Inject<Instantiator> _instantiator{this};`.
class Instantiator : public Object {
public:
    explicit Instantiator(Injector& injector) : _injector(injector) {}

    /// A new, injected `T`.
    template <class T, class... Args>
    [[nodiscard]] Owned<T> Make(Args&&... args);

    template <class Pointer>
    void Inject(const Pointer& object);

private:
    Injector& _injector;
};

class Injector : public Object {
public:
    /// Throws if that object is bound under `T` already, or any object under `T` and that id.
    template <class T>
    void Bind(const Ref<T>& object, std::string id = {}) {
        Bind(Binding::Of(object, std::move(id)));
    }
    void Bind(Binding binding);

    /// Fields that were filled with it keep it. Throws if it is not bound under `T`.
    template <class T>
    void Unbind(const Ref<T>& object) {
        Unbind(Binding::Of(object));
    }
    void Unbind(const Binding& binding);
    /// Under that type, with any id or none.
    bool IsBound(const Binding& binding) const;

    /// Absent if nothing is bound. Of several objects, the one that was bound first.
    template <class T>
    Ref<T> Get(std::string_view id = {}) const {
        const Binding* binding = Find(GetBindingKey<T>(), id);
        return binding ? binding->As<T>() : nullptr;
    }

    template <class T>
    void Inject(const Ref<T>& object) {
        Inject(object.GetObject());
    }
    template <class T>
    void Inject(const Owned<T>& object) {
        Inject(object.GetRef());
    }
    void Inject(Object* object);
    /// An asset's injected fields are `mutable`: they are among the few that are set at run time.
    void Inject(const Asset* asset) { Inject(static_cast<Object*>(const_cast<Asset*>(asset))); }

    /// A new, injected `T`.
    template <class T, class... Args>
    [[nodiscard]] Owned<T> Instantiate(Args&&... args) {
        Owned<T> object = Make<T>(std::forward<Args>(args)...);
        Inject(object);
        return object;
    }

    template <class T>
    [[nodiscard]] Owned<T> InstantiateAndBind(std::string id = {}) {
        Owned<T> object = Instantiate<T>();
        Bind<T>(object, std::move(id));
        return object;
    }

    /// Logs an error for each field that is still waiting.
    bool HasResolvedAll();

protected:
    void OnMade() override;

private:
    struct PendingInjection {
        Ref<Object> object;
        InjectionPoint* field;
    };

    const Binding* Find(std::string_view type, std::string_view id) const;
    void ThrowIfTaken(const Binding& binding) const;
    bool TryResolveField(InjectionPoint& field) const;
    bool HasPendingInjection(const Ref<Object>& object) const;
    void ResolvePending();
    void TellIfReady(Object* object);
    void Follow(const Ref<Object>& object, InjectionPoint& field);
    void RefillFollowers(const Binding& unbound);
    void ForgetExpired();

    /// By type, in the order they were bound.
    std::map<std::string, std::vector<Binding>, std::less<>> _registry;
    std::vector<PendingInjection> _pendingInjections;
    /// The fields that follow their binding, filled or not.
    std::vector<PendingInjection> _followers;
    Owned<Instantiator> _instantiator;
    /// What templates have made and have not woken yet: their `OnReady` waits.
    std::vector<Ref<Object>> _unsettled;
    std::deque<Ref<IInjectionReady>> _resolvedQueue;
};

template <class T, class... Args>
Owned<T> Instantiator::Make(Args&&... args) {
    return _injector.Instantiate<T>(std::forward<Args>(args)...);
}

template <class Pointer>
void Instantiator::Inject(const Pointer& object) {
    _injector.Inject(object);
}

namespace InjectionContainer {

/// The game's one injector. It outlives scenes and restarts.
inline Injector& GetInjector() {
    return System<Injector>();
}

/// Makes the injector, which injects what templates make from then on. Registering the core's types does this, before
/// any template is read.
inline void Install() {
    GetInjector();
}

} // namespace InjectionContainer
} // namespace Core
