/*
 * Turns PNG and SVG bytes into pixels with the alpha multiplied in, and copies, shrinks and saves
 * such pictures. Both loaders read the caller's bytes through an SDL stream and hand the decoded
 * surface to one conversion step, which gives nothing when decoding failed. Colour is weighted on
 * the way in and divided again in SavePng, so the code between can average pixels directly.
 */
#include "engine/render/sprites/Bitmap.h"

#include "engine/platform/storage/Files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Reads the caller's bytes in place, so they must outlive the stream. SDL gives null for a size of
// zero, and the loaders then return nothing.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// A pixel is computed in full before it is stored, so source and target may be the same memory.
// Adding 127 rounds to nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where plain
// division would give 100.
void Premultiply(Pixel* pixels, const std::uint8_t* source, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index, source += 4) {
        const auto weighted = [&](int channel) { return (source[channel] * source[3] + 127) / 255; };
        pixels[index] = Pixel(weighted(0), weighted(1), weighted(2), source[3]);
    }
}

std::optional<Bitmap> ToBitmap(Surface decoded) {
    if (!decoded)
        return std::nullopt;
    // Rasterised drawings come in this order and tightly packed already: their pixels are weighted where they lie
    // and kept, as a copy of a large one would cost megabytes for nothing.
    const Vec2i size{decoded->w, decoded->h};
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32 && decoded->pitch == size.x * 4 && !SDL_MUSTLOCK(decoded)) {
        auto* pixels = static_cast<Pixel*>(decoded->pixels);
        Premultiply(pixels, reinterpret_cast<const std::uint8_t*>(pixels), std::size_t(size.x) * std::size_t(size.y));
        // The pixels belong to the surface, so the deleter frees the surface and not the pointer
        // it is given.
        SDL_Surface* owner = decoded.release();
        return Bitmap(size, std::shared_ptr<Pixel[]>(pixels, [owner](Pixel*) { SDL_FreeSurface(owner); }));
    }

    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        return std::nullopt;
    Bitmap bitmap(size);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        Premultiply(&bitmap.At(0, y), source, std::size_t(size.x));
    }
    return bitmap;
}

} // namespace

Bitmap::Bitmap(Vec2i size, Pixel fill) : _size(size), _pixels(std::make_shared_for_overwrite<Pixel[]>(CountPixels())) {
    std::fill_n(_pixels.get(), CountPixels(), fill);
}

Bitmap::Bitmap(const Bitmap& other)
    : _size(other._size), _pixels(std::make_shared_for_overwrite<Pixel[]>(other.CountPixels())) {
    std::copy_n(other._pixels.get(), CountPixels(), _pixels.get());
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
    // The copy is finished before anything is replaced, so a failed allocation leaves this bitmap
    // as it was.
    if (this != &other)
        *this = Bitmap(other);
    return *this;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    const Stream stream = Open(bytes);
    return stream ? ToBitmap({IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface}) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view document) {
    const Stream stream = Open(document);
    return stream ? ToBitmap({IMG_LoadSVG_RW(stream.get()), SDL_FreeSurface}) : std::nullopt;
}

std::vector<std::uint8_t> Bitmap::GetAlpha() const {
    std::vector<std::uint8_t> alpha(CountPixels());
    std::transform(GetData(), GetData() + alpha.size(), alpha.begin(), [](Pixel pixel) { return pixel.a; });
    return alpha;
}

// Source pixels count by the area that the target pixel covers. From 3 columns to 2 the step is
// 1.5: the first target column takes all of column 0 and half of column 1, and the sum is divided
// by 1.5. Both sides of `size` must be above zero.
Bitmap Bitmap::Shrunk(Vec2i size) const {
    Bitmap result(size);
    const Vec2 step = Vec2(_size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 from = Vec2(x, y) * step;
            const Vec2 to = glm::min(from + step, Vec2(_size));
            Vec4 sum(0);
            for (int row = static_cast<int>(from.y); row < static_cast<int>(std::ceil(to.y)); ++row) {
                for (int column = static_cast<int>(from.x); column < static_cast<int>(std::ceil(to.x)); ++column) {
                    const Vec2 covered = glm::min(Vec2(column + 1, row + 1), to) - glm::max(Vec2(column, row), from);
                    sum += Vec4(At(column, row)) * (covered.x * covered.y);
                }
            }
            result.At(x, y) = Pixel(sum / (step.x * step.y) + 0.5f);
        }
    }
    return result;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    std::vector<Pixel> straight(CountPixels());
    std::transform(_pixels.get(), _pixels.get() + CountPixels(), straight.begin(), [](Pixel pixel) {
        const auto divided = [&](int channel) {
            // A clear pixel has no colour to recover and must not divide by zero. Adding half the
            // alpha rounds to nearest: 101 at alpha 128 comes back as 201.
            return pixel.a == 0 ? 0 : (pixel[channel] * 255 + pixel.a / 2) / pixel.a;
        };
        return Pixel(divided(0), divided(1), divided(2), pixel.a);
    });
    // The surface borrows these pixels, so `straight` must outlive it.
    const Surface surface{
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _size.x, _size.y, 32, _size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw FileError(fmt::format("cannot write {}: {}", path.string(), SDL_GetError()));
}

} // namespace Engine
