#pragma once

#include "engine/render/gl/Texture.h"

#include <vector>

namespace Engine {

class ShaderProgram;
class Sprite;

/// One mipmapped texture for the sprites of all particles in the world, so that they take a single draw. Its cells are
/// given out in rows; the texture holds only as many rows as the sprites seen so far need, and grows while a picture is
/// being put together, keeping what it holds where it was. Places are given in the coordinates of the largest
/// texture, which the shader scales to the one there is. Once most of its sprites have long gone unseen, as the menu's
/// have in a match, it starts again smaller, and the sprites still in use come back as they are drawn.
class ParticleAtlas {
public:
    /// Where the sprite lies, with `min` at its bottom left. It is put there now if need be, which takes a context.
    Rect Locate(const Sprite& sprite);
    /// Call it before each picture.
    void Prepare();
    /// Brings the smaller mips up to date with what `Locate` added. Best done before the picture's first triangle.
    void UpdateMips();
    /// Binds the texture, and tells the particles' shader how much of the largest texture it covers.
    void Bind(ShaderProgram& program);

    int GetRowCount() const { return _rows; }

private:
    struct Entry {
        std::uint32_t serial;
        Rect uv;
        /// Counted in calls to `Prepare`.
        std::uint32_t lastDrawn;
    };

    std::size_t GetCellCount() const;
    /// As many as the sprites drawn lately need, looked at now and then; the rows it has otherwise.
    int CountRowsInUse() const;
    void Create(int rows);
    void Grow();
    /// From that row to the last.
    void ClearRows(int first);
    Rect Add(const Sprite& sprite);

    Texture _texture;
    /// Of cells: at first room for the few sprites of a quiet scene, doubled as more are seen.
    int _rows = 2;
    std::vector<Entry> _entries;
    std::uint32_t _pictures = 0;
    bool _areMipsStale = false;
};

} // namespace Engine
