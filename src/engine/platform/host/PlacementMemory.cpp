#include "engine/platform/host/PlacementMemory.h"

#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Runtime.h"

namespace Engine::PlacementMemory {
namespace {

constexpr const char* WidthKey = "window.width";
constexpr const char* HeightKey = "window.height";
constexpr const char* LeftKey = "window.x";
constexpr const char* TopKey = "window.y";
constexpr const char* FullScreenKey = "window.fullscreen";

} // namespace

std::optional<WindowPlacement> Recall() {
    const Preferences& preferences = System<Preferences>();
    if (!preferences.Has(WidthKey) || !preferences.Has(HeightKey))
        return std::nullopt;
    WindowPlacement placement{
        .size = {preferences.GetInt(WidthKey), preferences.GetInt(HeightKey)},
        .isFullScreen = preferences.GetInt(FullScreenKey) != 0,
    };
    if (preferences.Has(LeftKey) && preferences.Has(TopKey))
        placement.position = Vec2i{preferences.GetInt(LeftKey), preferences.GetInt(TopKey)};
    return placement;
}

void Keep(const WindowPlacement& placement) {
    Preferences& preferences = System<Preferences>();
    preferences.SetInt(WidthKey, placement.size.x);
    preferences.SetInt(HeightKey, placement.size.y);
    if (placement.position) {
        preferences.SetInt(LeftKey, placement.position->x);
        preferences.SetInt(TopKey, placement.position->y);
    }
    preferences.SetInt(FullScreenKey, placement.isFullScreen ? 1 : 0);
}

} // namespace Engine::PlacementMemory
