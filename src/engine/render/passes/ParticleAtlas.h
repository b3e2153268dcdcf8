#pragma once

#include "engine/render/gl/Texture.h"

#include <vector>

namespace Engine {

class Sprite;

/// One mipmapped texture for the sprites of all particles in the world, so that they take a single draw.
class ParticleAtlas {
public:
    /// Where the sprite lies, with `min` at its bottom left. It is put there now if need be, which takes a context.
    Rect Locate(const Sprite& sprite);
    /// Call it before each picture. It starts afresh once it is nearly full.
    void Prepare();
    void Bind();

private:
    struct Entry {
        std::uint32_t serial;
        Rect uv;
    };

    Rect Add(const Sprite& sprite);

    Texture _texture;
    std::vector<Entry> _entries;
    bool _areMipsStale = false;
};

} // namespace Engine
