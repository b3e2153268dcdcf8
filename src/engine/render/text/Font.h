#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class FontFace;
class Reader;

/// A typeface by its name in assets/text/fonts.json, such as "heading" or "body".
class Font : public Asset {
public:
    /// Tried in order for each letter. All but the first are opened only when a letter needs them.
    std::vector<std::string> files;
    /// For letters that none of the files has.
    const Font* fallback = nullptr;
    /// For `<b>`; without one the tag changes nothing.
    const Font* bold = nullptr;
    /// As a fraction of the size.
    float lineHeight = 1.2f;

    void OnRead(const Reader& reader);

    const FontFace& GetMainFace() const { return GetFace(0); }
    /// Null when neither this font nor its fallback has the letter.
    const FontFace* FindFace(char32_t letter) const;

private:
    const FontFace& GetFace(std::size_t index) const;
    const FontFace* FindOwnFace(char32_t letter) const;

    mutable std::vector<std::shared_ptr<const FontFace>> _faces;

    DESCRIBE(Font, (Asset), files, fallback, bold, lineHeight)
};

} // namespace Engine
