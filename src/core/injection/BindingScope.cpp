/*
 * Records what is bound through the scope so that it can be undone, and ends what the scope owns
 * in reverse order of creation. The destructor unbinds first, while the owned objects are still
 * alive.
 */
#include "core/injection/BindingScope.h"

namespace Core {

BindingScope::~BindingScope() {
    if (Runtime::Exists())
        UnbindAll();
    ReleaseAll();
}

void BindingScope::Bind(const Binding& binding) {
    Injector& injector = InjectionContainer::GetInjector();
    const bool wasBound = injector.IsBound(binding);
    try {
        injector.Bind(binding);
    } catch (...) {
        // What threw may have been the `OnReady` of another object, and then the binding stands.
        if (!wasBound && injector.IsBound(binding))
            _activeBinds.push_back(binding);
        throw;
    }
    _activeBinds.push_back(binding);
}

void BindingScope::UnbindAll() {
    // The list is emptied before the loop, so an `OnUnbind` that calls back here finds nothing to
    // unbind twice.
    for (const Binding& binding : std::exchange(_activeBinds, {})) {
        if (Injector& injector = InjectionContainer::GetInjector(); injector.IsBound(binding))
            RunGuarded([&] { injector.Unbind(binding); });
    }
}

void BindingScope::ReleaseAll() {
    while (!_owned.empty()) {
        // Off the list before it ends, so its destructor meets a consistent `_owned`.
        const Owned<Object> latest = std::move(_owned.back());
        _owned.pop_back();
    }
}

} // namespace Core
