#pragma once

#include "engine/render/gl/Texture.h"

namespace Engine {

/// A texture with a depth buffer that can be drawn into instead of the window.
class RenderTarget {
public:
    bool IsLive() const { return _resolved.IsLive(); }
    Vec2i GetSize() const { return _color.GetSize(); }
    /// Bottom row first. Up to date after `Resolve`.
    const Texture& GetTexture() const { return _color; }

    /// Directs drawing here, with a viewport over all of it. The contents are lost when the size or the number of
    /// samples differs from the last time.
    void Bind(Vec2i size, int samples = 1);
    /// Ends a round of drawing, averaging the samples if there are several. The texture is then bound for reading.
    void Resolve();
    /// Resolves, then copies the picture to the window or to a target of one sample, which stays bound.
    void CopyToWindow(PixelRect area) { CopyTo(0, area); }
    void CopyTo(const RenderTarget& other) { CopyTo(other._resolved.Get(), {{0, 0}, other.GetSize()}); }

    static void BindWindow();

private:
    void CopyTo(unsigned framebuffer, PixelRect area);
    void Allocate(Vec2i size, int samples);

    Texture _color;
    int _samples = 1;
    GpuHandle _resolved{GpuHandle::Kind::Framebuffer};
    GpuHandle _multisampled{GpuHandle::Kind::Framebuffer};
    GpuHandle _colorSamples{GpuHandle::Kind::Renderbuffer};
    GpuHandle _depth{GpuHandle::Kind::Renderbuffer};
};

} // namespace Engine
