#include "engine/render/passes/ParticleAtlas.h"

#include "engine/render/sprites/Sprite.h"

namespace Engine {
namespace {

constexpr int CellsAcross = 8;
constexpr int CellSize = 128;
constexpr int AtlasWidth = CellsAcross * CellSize;
constexpr int MostRows = 8;
/// Keeps neighbours out of each other's smaller mips.
constexpr int Margin = 4;

} // namespace

Rect ParticleAtlas::Locate(const Sprite& sprite) {
    const auto found = std::ranges::find(_entries, sprite.GetSerial(), &Entry::serial);
    if (found != _entries.end())
        return found->uv;
    return _entries.size() < GetCellCount() ? Add(sprite) : _entries.front().uv;
}

void ParticleAtlas::Prepare() {
    const bool isNearlyFull = _entries.size() + CellsAcross > GetCellCount();
    if (_texture.IsLive() && !isNearlyFull)
        return;
    // The sprites still in use come back as they are drawn, onto a larger texture if it was only small.
    if (_texture.IsLive())
        _rows = std::min(_rows * 2, MostRows);
    _entries.clear();
    const Vec2i size{AtlasWidth, _rows * CellSize};
    const std::vector<std::uint8_t> clear(sizeof(Pixel) * size.x * size.y);
    _texture.Create(size, {.filter = TextureFilter::Mipmapped}, clear);
}

void ParticleAtlas::UpdateMips() {
    if (std::exchange(_areMipsStale, false))
        _texture.GenerateMips();
}

void ParticleAtlas::Bind() {
    UpdateMips();
    _texture.Bind();
}

std::size_t ParticleAtlas::GetCellCount() const {
    return std::size_t{CellsAcross} * static_cast<std::size_t>(_rows);
}

Rect ParticleAtlas::Add(const Sprite& sprite) {
    const Bitmap picture = sprite.Rasterize(CellSize - 2 * Margin);
    const Vec2i size = picture.GetSize();
    const auto cell = static_cast<int>(_entries.size());
    const Vec2i origin = Vec2i(cell % CellsAcross, cell / CellsAcross) * CellSize + Margin;
    _texture.Upload({origin, size}, {&picture.GetData()->x, sizeof(Pixel) * size.x * size.y});
    _areMipsStale = true;

    const Vec2 textureSize = _texture.GetSize();
    const Vec2 topLeft = Vec2(origin) / textureSize;
    const Vec2 bottomRight = Vec2(origin + size) / textureSize;
    return _entries.emplace_back(sprite.GetSerial(), Rect{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}).uv;
}

} // namespace Engine
