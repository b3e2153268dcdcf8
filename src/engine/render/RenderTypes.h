#pragma once

namespace Engine {

class TypeRegistry;

/// Models, materials, effects, and the components that show and film the world.
void RegisterRenderTypes(TypeRegistry& types);

} // namespace Engine
