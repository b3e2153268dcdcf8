/*
 * Finds the face that has a letter: the font's own files are tried in order, then those of its
 * fallback, and a file is opened when it is first asked.
 */
#include "engine/render/text/Font.h"

#include "engine/assets/AssetFiles.h"
#include "engine/data/Reader.h"
#include "engine/render/text/FontFace.h"

namespace Engine {

void Font::OnRead(const Reader& reader) {
    if (files.empty())
        reader.Fail("a font needs a file");
    for (const std::string& file : files) {
        if (!AssetFiles::Exists(file))
            reader.Fail("there is no file " + file);
    }
    // Empty slots, which GetFace fills on demand.
    _faces.resize(files.size());
}

const FontFace* Font::FindFace(char32_t letter) const {
    const FontFace* own = FindOwnFace(letter);
    // Only the fallback's own files are asked, so fonts that name each other cannot loop.
    return own || !fallback ? own : fallback->FindOwnFace(letter);
}

const FontFace* Font::FindOwnFace(char32_t letter) const {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (GetFace(i).Has(letter))
            return &GetFace(i);
    }
    return nullptr;
}

const FontFace& Font::GetFace(std::size_t index) const {
    if (!_faces.at(index))
        _faces[index] = std::make_shared<FontFace>(files[index]);
    return *_faces[index];
}

} // namespace Engine
