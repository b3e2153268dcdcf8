/*
 * Declares the function that enters the physics types in a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

} // namespace Engine
