/*
 * Declares the call that registers 2D drawing's asset types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterDraw2DTypes(TypeRegistry& types);

} // namespace Engine
