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
    /// Call it before each picture. It starts afresh once it is nearly full, larger if it can be.
    void Prepare();
    /// Brings the smaller mips up to date with what `Locate` added. Best done before the picture's first triangle.
    void UpdateMips();
    void Bind();

private:
    struct Entry {
        std::uint32_t serial;
        Rect uv;
    };

    std::size_t GetCellCount() const;
    Rect Add(const Sprite& sprite);

    Texture _texture;
    /// Of cells: at first room for the few sprites of a quiet scene, doubled as more are seen.
    int _rows = 2;
    std::vector<Entry> _entries;
    bool _areMipsStale = false;
};

} // namespace Engine
