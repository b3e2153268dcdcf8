#pragma once

namespace Engine {

/// Mesa leaves a few kilobytes behind. This keeps them, and nothing else, out of the leak checker's report. Call it
/// while there is a graphics context. It does nothing in a build without sanitizers.
void ExcuseDriverLeaks();

} // namespace Engine
