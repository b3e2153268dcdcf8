/*
 * Declares the call that registers the UI's tags, components and animated properties.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

} // namespace Engine
