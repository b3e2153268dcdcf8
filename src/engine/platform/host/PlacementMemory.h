#pragma once

#include "engine/platform/window/WindowPlacement.h"

#include <optional>

/// The window's size, place and full screen, kept in the preferences so that a launch opens the window as the last
/// one left it. They go to the disk with the preferences' next flush.
namespace Engine::PlacementMemory {

/// Absent when no launch has kept one. It is as it was kept, and may not fit the screen as it is now.
std::optional<WindowPlacement> Recall();
void Keep(const WindowPlacement& placement);

} // namespace Engine::PlacementMemory
