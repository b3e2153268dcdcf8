#include "composition/Types.h"

#include "engine/EngineTypes.h"

namespace Composition {

void RegisterAllTypes(Engine::TypeRegistry& types) {
    Engine::RegisterEngineTypes(types);
}

} // namespace Composition
