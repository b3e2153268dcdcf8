/*
 * Declares the one call that makes the animation types known to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace Engine
