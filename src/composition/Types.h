#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Composition {

/// Every component, element, asset and kind that the game's data may name.
void RegisterAllTypes(Engine::TypeRegistry& types);
/// The same without the engine's own.
void RegisterGameTypes(Engine::TypeRegistry& types);

} // namespace Composition
