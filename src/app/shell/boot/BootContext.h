#pragma once

#include "app/Prelude.h"
#include "core/injection/InjectContext.h"

namespace App {

/// A context with no services of its own, for a scene that only needs the global one to be there.
class BootContext : public InjectContext {
    DESCRIBE(BootContext, (InjectContext))
};

} // namespace App
