#pragma once

#include "app/Prelude.h"
#include "core/injection/BindingScope.h"

namespace App {

/// Owns and binds what lasts from one start-up to the next restart without belonging to the global context;
/// `System<RunScope>()`. A restart unbinds it all at once, and ends it when the old scenes have gone.
class RunScope : public Object, public BindingScope {
protected:
    void OnExpire() override { ReleaseAll(); }
};

} // namespace App
