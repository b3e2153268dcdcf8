#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/data/Json.h"

#include <map>

namespace Engine {

/// The look that all data shares: theme.json.
class Theme : public Asset {
public:
    /// By name, for every field that holds a colour. One may be defined by another that stands before it.
    std::map<std::string, Color, std::less<>> colors;
    /// By tag and then by name: the attributes that `style="name"` gives an element. The style "default" is applied
    /// to every element of its tag, and a style may begin from another by having a "style" of its own.
    std::map<std::string, std::map<std::string, Json>> styles;

    /// Reads a hex colour or the name of one of the theme's.
    static std::optional<Color> FindColor(std::string_view text);

    /// Null if that tag has no such style.
    const Json* FindStyle(const std::string& tag, const std::string& name) const;

    DESCRIBE(Theme, (Asset), colors, styles)
};

} // namespace Engine
