#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr int SmoothSamples = 4;
constexpr std::array<QualityLevel, 3> Levels{{
    {"Low", 1, 1, 1280},
    {"Medium", SmoothSamples, 1, 2560},
    {"High", SmoothSamples, SmoothSamples, 4096},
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
    _level = std::clamp(level, 0, static_cast<int>(Levels.size()) - 1);
}

int Quality::GetSamples(bool isSoftware) const {
    if (antiAliasing)
        return *antiAliasing ? SmoothSamples : 1;
    return isSoftware ? GetSettings().softwareSamples : GetSettings().samples;
}

} // namespace Engine
