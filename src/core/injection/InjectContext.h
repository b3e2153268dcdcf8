#pragma once

#include "core/injection/BindingScope.h"
#include "core/injection/Context.h"

namespace Core {

/// A context that makes and binds the services of its scene in `OnInjectStart`. They are unbound at its tear-down, and
/// end after every `OnDestroy` of the scene has run.
class InjectContext : public Context, public BindingScope {
protected:
    virtual void OnInjectStart() {}

    void OnSetup() override { OnInjectStart(); }
    void OnPostSetup() override { InjectionContainer::GetInjector().HasResolvedAll(); }
    /// An override has to call this.
    void OnContextDestroy() override { UnbindAll(); }
    void OnExpire() override { ReleaseAll(); }

    DESCRIBE(InjectContext, (Context))
};

} // namespace Core
