/*
 * Stores a window placement as separate whole numbers in the preferences and puts it together
 * again. Reading tolerates damage: each number is checked by itself, and a pair that lacks one
 * half is dropped while the rest is still used.
 */
#include "engine/platform/host/PlacementMemory.h"

#include "engine/base/Log.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/runtime/Runtime.h"

namespace Engine::PlacementMemory {
namespace {

constexpr const char* WidthKey = "window.width";
constexpr const char* HeightKey = "window.height";
constexpr const char* LeftKey = "window.x";
constexpr const char* TopKey = "window.y";
constexpr const char* FullScreenKey = "window.fullscreen";

/// The game keeps whole numbers; anything else was written by another hand, and is taken as absent.
std::optional<int> RecallWhole(const Preferences& preferences, const char* key) {
    // Asking first keeps the warning below for values that are there but unreadable; a missing key
    // is normal.
    if (!preferences.Has(key))
        return std::nullopt;
    const std::optional<int> value = preferences.FindInt(key);
    if (!value)
        Log::Warning("The kept {} is not a whole number; it is left out", key);
    return value;
}

} // namespace

std::optional<WindowPlacement> Recall() {
    const Preferences& preferences = System<Preferences>();
    // Either key is enough to go on, so that a half-kept size still lets the place and full screen
    // be recalled.
    if (!preferences.Has(WidthKey) && !preferences.Has(HeightKey))
        return std::nullopt;
    const std::optional<int> width = RecallWhole(preferences, WidthKey);
    const std::optional<int> height = RecallWhole(preferences, HeightKey);
    const std::optional<int> left = RecallWhole(preferences, LeftKey);
    const std::optional<int> top = RecallWhole(preferences, TopKey);
    // Width and height count only together; a size of zero tells the caller that there is none.
    WindowPlacement placement{
        .size = width && height ? Vec2i{*width, *height} : Vec2i{0},
        .isFullScreen = RecallWhole(preferences, FullScreenKey).value_or(0) != 0,
    };
    if (left && top)
        placement.position = Vec2i{*left, *top};
    return placement;
}

void Keep(const WindowPlacement& placement) {
    Preferences& preferences = System<Preferences>();
    preferences.SetInt(WidthKey, placement.size.x);
    preferences.SetInt(HeightKey, placement.size.y);
    // Without a position, the left and top kept earlier stay in the preferences, and `Recall` will
    // return them.
    if (placement.position) {
        preferences.SetInt(LeftKey, placement.position->x);
        preferences.SetInt(TopKey, placement.position->y);
    }
    preferences.SetInt(FullScreenKey, placement.isFullScreen ? 1 : 0);
}

} // namespace Engine::PlacementMemory
