/*
 * Holds the fixed table of quality levels, finds them by exact name, and turns the chosen one into
 * a sample count.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int SmoothSamples = 4;
constexpr std::array<QualityLevel, 3> Levels{{
    {"Low", false, 0.7f, 1280},
    {"Medium", true, 1, 1920},
    {"High", true, 1.2f, 4096},
}};

} // namespace

std::span<const QualityLevel> Quality::GetLevels() {
    return Levels;
}

std::optional<int> Quality::FindLevel(std::string_view name) {
    const auto found = std::ranges::find(Levels, name, &QualityLevel::name);
    return found != Levels.end() ? std::optional<int>(found - Levels.begin()) : std::nullopt;
}

void Quality::SetLevel(int level) {
    // Keeps the index valid for `GetSettings`: -1 becomes 0, and 7 becomes 2.
    _level = std::clamp(level, 0, static_cast<int>(Levels.size()) - 1);
}

int Quality::GetSamples(bool isSoftware) const {
    // An explicit `antiAliasing` wins outright, even over software drawing.
    return antiAliasing.value_or(GetSettings().smoothsEdges && !isSoftware) ? SmoothSamples : 1;
}

} // namespace Engine
