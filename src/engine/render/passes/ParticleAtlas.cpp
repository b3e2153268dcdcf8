#include "engine/render/passes/ParticleAtlas.h"

#include "engine/render/sprites/Sprite.h"

namespace Engine {
namespace {

constexpr int CellsAcross = 8;
constexpr int CellSize = 128;
constexpr int AtlasSize = CellsAcross * CellSize;
constexpr std::size_t CellCount = std::size_t{CellsAcross} * CellsAcross;
/// Keeps neighbours out of each other's smaller mips.
constexpr int Margin = 4;

} // namespace

Rect ParticleAtlas::Locate(const Sprite& sprite) {
    const auto found = std::ranges::find(_entries, sprite.GetSerial(), &Entry::serial);
    if (found != _entries.end())
        return found->uv;
    return _entries.size() < CellCount ? Add(sprite) : _entries.front().uv;
}

void ParticleAtlas::Prepare() {
    if (_texture.IsLive() && _entries.size() < CellCount - CellsAcross)
        return;
    _entries.clear();
    const std::vector<std::uint8_t> clear(sizeof(Pixel) * AtlasSize * AtlasSize);
    _texture.Create(Vec2i(AtlasSize), {.filter = TextureFilter::Mipmapped}, clear);
}

void ParticleAtlas::Bind() {
    if (std::exchange(_areMipsStale, false))
        _texture.GenerateMips();
    _texture.Bind();
}

Rect ParticleAtlas::Add(const Sprite& sprite) {
    const Bitmap picture = sprite.Rasterize(CellSize - 2 * Margin);
    const Vec2i size = picture.GetSize();
    const auto cell = static_cast<int>(_entries.size());
    const Vec2i origin = Vec2i(cell % CellsAcross, cell / CellsAcross) * CellSize + Margin;
    _texture.Upload({origin, size}, {&picture.GetData()->x, sizeof(Pixel) * size.x * size.y});
    _areMipsStale = true;

    const Vec2 topLeft = Vec2(origin) / float{AtlasSize};
    const Vec2 bottomRight = Vec2(origin + size) / float{AtlasSize};
    return _entries.emplace_back(sprite.GetSerial(), Rect{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}).uv;
}

} // namespace Engine
