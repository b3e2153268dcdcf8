#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Four bytes of colour with the alpha multiplied in, so that filtering never darkens an edge.
using Pixel = glm::u8vec4;

/// A picture in memory, top row first. A copy copies the pixels.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Pixel fill = {});
    /// Takes over a buffer of `size.x * size.y` pixels, such as one that a decoder filled, instead of copying it.
    Bitmap(Vec2i size, std::shared_ptr<Pixel[]> pixels) : _size(size), _pixels(std::move(pixels)) {}
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    /// Leaves the other empty, so that nothing reads or copies pixels that have gone.
    Bitmap(Bitmap&& other) noexcept : _size(std::exchange(other._size, Vec2i(0))), _pixels(std::move(other._pixels)) {}
    Bitmap& operator=(Bitmap&& other) noexcept {
        _size = std::exchange(other._size, Vec2i(0));
        _pixels = std::move(other._pixels);
        return *this;
    }

    static std::optional<Bitmap> FromPng(std::string_view bytes);
    /// At the width and height that the document gives.
    static std::optional<Bitmap> FromSvg(std::string_view document);

    Vec2i GetSize() const { return _size; }
    const Pixel* GetData() const { return _pixels.get(); }
    Pixel* GetData() { return _pixels.get(); }
    Pixel& At(int x, int y) { return _pixels[y * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[y * _size.x + x]; }

    /// A smaller copy, each pixel the mean of those it covers.
    Bitmap Shrunk(Vec2i size) const;
    /// The alpha of each pixel, a quarter of the memory of the whole picture.
    std::vector<std::uint8_t> GetAlpha() const;
    /// With the alpha divided out again, as picture files keep it. Throws `FileError`.
    void SavePng(const std::filesystem::path& path) const;

private:
    std::size_t CountPixels() const { return static_cast<std::size_t>(_size.x) * static_cast<std::size_t>(_size.y); }

    Vec2i _size{0};
    /// Either our own or a decoder's buffer, which the bitmap takes over instead of copying: a drawing rasterised
    /// large would otherwise be held twice for a moment.
    std::shared_ptr<Pixel[]> _pixels;
};

} // namespace Engine
