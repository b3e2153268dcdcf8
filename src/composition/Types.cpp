#include "composition/Types.h"

#include "app/AppTypes.h"
#include "composition/ProjectContext.h"
#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "framework/FrameworkTypes.h"

namespace Composition {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    Engine::RegisterEngineTypes(types);
    RegisterGameTypes(types);
}

void RegisterGameTypes(Engine::TypeRegistry& types) {
    types.AddComponents<ProjectContext>();
    Core::RegisterCoreTypes(types);
    VornGames::Framework::RegisterFrameworkTypes(types);
    App::RegisterAppTypes(types);
}

} // namespace Composition
