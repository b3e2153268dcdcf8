/*
 * Stores a picture read back from the graphics driver and writes it out as a PNG. The constructor
 * flips the rows and drops alpha, and `GetPixel` undoes the flip.
 */
#include "engine/platform/window/Screenshot.h"

#include "engine/platform/storage/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace Engine {

Screenshot::Screenshot(Vec2i size, std::span<const std::uint8_t> rgba) : _size(size) {
    const auto width = static_cast<std::size_t>(size.x);
    const auto height = static_cast<std::size_t>(size.y);
    _pixels.resize(width * height * 3);
    std::uint8_t* to = _pixels.data();
    // The bottom source row is copied last. The test comes before the decrement, so the unsigned
    // counter ends cleanly at row 0.
    for (std::size_t row = height; row-- > 0;) {
        const std::uint8_t* from = &rgba[row * width * 4];
        for (std::size_t column = 0; column < width; ++column, from += 4, to += 3) {
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
        }
    }
}

Color Screenshot::GetPixel(Vec2i position) const {
    // In a 4x3 picture, position (1, 0) lies in stored row 2, so its first byte is (2 * 4 + 1) * 3
    // = 27.
    const auto first = static_cast<std::size_t>((_size.y - 1 - position.y) * _size.x + position.x) * 3;
    const auto channel = [&](std::size_t index) { return static_cast<float>(_pixels.at(first + index)) / 255; };
    return {channel(0), channel(1), channel(2)};
}

void Screenshot::SavePng(const std::filesystem::path& path) const {
    std::error_code reportedBelow;
    std::filesystem::create_directories(path.parent_path(), reportedBelow);
    // The surface borrows `_pixels` without copying; saving only reads them. Rows are packed,
    // hence a pitch of three bytes per pixel.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(_pixels.data()), _size.x, _size.y, 24, _size.x * 3,
                                           SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw FileError(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
}

} // namespace Engine
