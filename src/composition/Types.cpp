#include "composition/Types.h"

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"

namespace Composition {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    Engine::RegisterEngineTypes(types);
    Core::RegisterCoreTypes(types);
    VornGames::Framework::RegisterFrameworkTypes(types);
}

} // namespace Composition
