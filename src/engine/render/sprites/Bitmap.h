#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Four bytes of colour with the alpha multiplied in, so that filtering never darkens an edge.
using Pixel = glm::u8vec4;

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {});
    // Our vectors start at zero, which makes their copies hand-written and, as far as the compiler knows, able to
    // throw; a container that grows would then copy every pixel of its bitmaps instead of moving them.
    Bitmap(const Bitmap&) = default;
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(const Bitmap&) = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;

    static std::optional<Bitmap> FromPng(std::string_view bytes);
    /// At the width and height that the document gives.
    static std::optional<Bitmap> FromSvg(std::string_view document);

    Vec2i GetSize() const { return _size; }
    const Pixel* GetData() const { return _pixels.data(); }
    Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _size.x + x]; }

    /// A smaller copy, each pixel the mean of those it covers.
    Bitmap Shrunk(Vec2i size) const;
    /// With the alpha divided out again, as picture files keep it. Throws `FileError`.
    void SavePng(const std::filesystem::path& path) const;

private:
    Vec2i _size{0};
    std::vector<Pixel> _pixels;
};

} // namespace Engine
