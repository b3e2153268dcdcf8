#pragma once

#include "engine/base/Object.h"
#include "engine/render/gl/RenderTarget.h"

namespace Engine {

/// A picture that a camera draws for a screen to show. It takes no memory until it is first drawn, and gives its
/// memory back after a frame in which no camera drew into it and no screen showed it, as when a menu's preview is
/// covered by the next screen: it is drawn again, whole, when it comes back.
class RenderTexture : public Object {
public:
    /// May be changed at any time.
    Vec2i size;

    explicit RenderTexture(Vec2i initialSize = Vec2i(1024)) : size(initialSize) {}

    /// Premultiplied, bottom row first. Null until a camera has drawn into it.
    const Texture* GetTexture() const { return _target.IsLive() ? &_target.GetTexture() : nullptr; }
    /// Frees the memory until it is drawn again.
    void Release() { _target = {}; }
    /// Keeps the picture for another frame, though no camera draws into it.
    void MarkShown() { _wasUsed = true; }

private:
    friend class Renderer;

    RenderTarget _target;
    /// Drawn into or shown since the renderer last looked.
    bool _wasUsed = false;
};

} // namespace Engine
