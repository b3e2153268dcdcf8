/*
 * Holds the scene names that the boot, loading and debug code pass to `Scenes::Load`.
 */
#pragma once

namespace App::SceneNames {

inline constexpr const char* Menu = "MainScene";
inline constexpr const char* Tutorial = "TutorialScene";

} // namespace App::SceneNames
