#pragma once

#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/GpuHandle.h"

#include <cstdint>
#include <span>

namespace Engine {

/// `Coverage` keeps one channel, as `R8` does, and is read as that value in all four: white coverage with premultiplied
/// alpha in a quarter of the memory.
enum class TextureFormat { Rgba8, Rg8, R8, Coverage };
enum class TextureFilter { Nearest, Linear, Mipmapped };

struct TextureOptions {
    TextureFormat format = TextureFormat::Rgba8;
    TextureFilter filter = TextureFilter::Linear;
    bool repeats = false;
};

/// A picture on the GPU. Pixel rows are tightly packed, and the first is at v = 0.
class Texture {
public:
    /// False until `Create`, and again once the context has gone.
    bool IsLive() const { return _handle.IsLive(); }
    Vec2i GetSize() const { return _size; }

    /// Replaces whatever was there. Without pixels the contents are undefined.
    void Create(Vec2i size, TextureOptions options = {}, std::span<const std::uint8_t> pixels = {});
    /// `rowLength`, in pixels, is for a source that is wider than the area.
    void Upload(PixelRect area, std::span<const std::uint8_t> pixels, int rowLength = 0);
    /// A larger texture that keeps what this one holds in its corner at v = 0.
    void Grow(Vec2i size);
    /// Needed after each batch of uploads to a `Mipmapped` texture.
    void GenerateMips();
    void Bind(int unit = 0) const;

    /// The driver's name, for libraries that draw by themselves.
    unsigned GetName() const { return _handle.Get(); }

private:
    GpuHandle _handle{GpuHandle::Kind::Texture};
    Vec2i _size;
    TextureOptions _options;
};

} // namespace Engine
