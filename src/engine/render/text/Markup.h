#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Sprite;

/// What the names and numbers in a text's tags stand for.
class Markup : public Asset {
public:
    struct InlineSprite {
        std::string name;
        std::optional<int> index;
        const Sprite* sprite = nullptr;

        DESCRIBE(InlineSprite, (), name, index, sprite)
    };

    std::vector<InlineSprite> sprites;
    std::map<std::string, Color, std::less<>> colors;
    /// The tags that each style opens.
    std::map<std::string, std::string, std::less<>> styles;

    DESCRIBE(Markup, (Asset), sprites, colors, styles)
};

} // namespace Engine
