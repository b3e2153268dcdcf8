#pragma once

#include "engine/render/sprites/Atlas.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One font file. All its lengths are fractions of the font size.
class FontFace {
public:
    struct ShapedGlyph {
        std::uint32_t index = 0;
        /// Where its letter starts in the shaped text.
        std::uint32_t byteOffset = 0;
        float advance = 0;
        Vec2 offset;
    };

    /// Throws `AssetError` if the file is missing or not a font.
    explicit FontFace(const std::string& path);
    ~FontFace();

    bool Has(char32_t letter) const;
    float GetCapHeight() const { return _capHeight; }
    /// Left to right, with kerning, into `glyphs`, which it empties first and whose room it keeps.
    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) const;

    /// The glyph in the atlas, for a font size of that many pixels, grown on all sides by `outline`. The region's
    /// extent is measured from the glyph's origin.
    const AtlasRegion& Locate(Atlas& atlas, std::uint32_t glyph, float pixels, float outline) const;

private:
    struct Handles;

    const AtlasRegion& Rasterize(Atlas& atlas, const Atlas::Key& key) const;

    std::unique_ptr<Handles> _handles;
    std::uint32_t _serial = Atlas::NewSource();
    float _capHeight = 0.7f;
};

} // namespace Engine
