#pragma once

namespace Engine {

class TypeRegistry;

/// The engine's own tags and types of asset.
void RegisterEngineTypes(TypeRegistry& types);

} // namespace Engine
