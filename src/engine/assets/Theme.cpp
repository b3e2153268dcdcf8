/*
 * Looks up colours in the one loaded Theme, and styles in the object at hand.
 */
#include "engine/assets/Theme.h"

#include "engine/assets/Assets.h"

namespace Engine {

std::optional<Color> Theme::FindColor(std::string_view text) {
    if (text.starts_with('#'))
        return Color::FromHex(text);
    // While the theme itself is being read this gives the half-read one, so a colour can only name
    // another that is already in the map.
    const auto& colors = Assets::Get<Theme>().colors;
    const auto color = colors.find(text);
    return color == colors.end() ? std::nullopt : std::optional{color->second};
}

const Json* Theme::FindStyle(const std::string& tag, const std::string& name) const {
    const auto ofTag = styles.find(tag);
    if (ofTag == styles.end())
        return nullptr;
    const auto style = ofTag->second.find(name);
    return style == ofTag->second.end() ? nullptr : &style->second;
}

} // namespace Engine
