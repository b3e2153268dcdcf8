#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace Engine {

/// The pixels of a drawn picture.
class Screenshot {
public:
    /// From RGBA bytes, bottom row first, as the graphics driver hands them out.
    Screenshot(Vec2i size, std::span<const std::uint8_t> rgba);

    Vec2i GetSize() const { return _size; }
    /// Counted from the bottom left, like the display. Always opaque.
    Color GetPixel(Vec2i position) const;
    /// Throws `FileError`.
    void SavePng(const std::filesystem::path& path) const;

private:
    Vec2i _size;
    /// RGB, top row first.
    std::vector<std::uint8_t> _pixels;
};

} // namespace Engine
