#include "engine/render/passes/ParticleAtlas.h"

#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/sprites/Sprite.h"

namespace Engine {
namespace {

constexpr int CellsAcross = 8;
constexpr int CellSize = 128;
constexpr int AtlasWidth = CellsAcross * CellSize;
constexpr int FewestRows = 2;
constexpr int MostRows = 8;
/// Keeps neighbours out of each other's smaller mips.
constexpr int Margin = 4;
/// A sprite that has not been drawn in this many pictures, ten seconds of one view, no longer keeps the texture large.
constexpr std::uint32_t PicturesKeptUnseen = 600;
constexpr std::uint32_t PicturesBetweenLooks = 60;

} // namespace

Rect ParticleAtlas::Locate(const Sprite& sprite) {
    const auto found = std::ranges::find(_entries, sprite.GetSerial(), &Entry::serial);
    if (found != _entries.end()) {
        found->lastDrawn = _pictures;
        return found->uv;
    }
    if (_entries.size() == GetCellCount() && _rows < MostRows)
        Grow();
    return _entries.size() < GetCellCount() ? Add(sprite) : _entries.front().uv;
}

void ParticleAtlas::Prepare() {
    ++_pictures;
    const bool isFull = _entries.size() == GetCellCount();
    const int rowsInUse = CountRowsInUse();
    if (_texture.IsLive() && !isFull && rowsInUse == _rows)
        return;
    // A full texture of the largest size starts again all the same, with room for what is drawn from now on.
    Create(_texture.IsLive() && !isFull ? rowsInUse : _rows);
}

void ParticleAtlas::UpdateMips() {
    if (std::exchange(_areMipsStale, false))
        _texture.GenerateMips();
}

void ParticleAtlas::Bind(ShaderProgram& program) {
    UpdateMips();
    _texture.Bind();
    program.Use();
    program.Set("uUvScale", Vec2(1, float{MostRows} / static_cast<float>(_rows)));
}

std::size_t ParticleAtlas::GetCellCount() const {
    return std::size_t{CellsAcross} * static_cast<std::size_t>(_rows);
}

// Half of the rows should stay free, or the next sprite or two would have the texture grow again at once.
int ParticleAtlas::CountRowsInUse() const {
    if (_pictures % PicturesBetweenLooks != 0 || _rows == FewestRows)
        return _rows;
    const auto isInUse = [this](const Entry& entry) { return _pictures - entry.lastDrawn <= PicturesKeptUnseen; };
    const auto inUse = static_cast<std::size_t>(std::ranges::count_if(_entries, isInUse));
    int rows = FewestRows;
    while (rows < _rows && inUse * 2 > std::size_t{CellsAcross} * static_cast<std::size_t>(rows))
        rows *= 2;
    return rows;
}

void ParticleAtlas::Create(int rows) {
    _rows = rows;
    _entries.clear();
    _texture.Create({AtlasWidth, _rows * CellSize}, {.filter = TextureFilter::Mipmapped});
    ClearRows(0);
}

// The sprites already placed keep their places, as particles of this picture may have been given them.
void ParticleAtlas::Grow() {
    const int oldRows = std::exchange(_rows, std::min(_rows * 2, MostRows));
    _texture.Grow({AtlasWidth, _rows * CellSize});
    ClearRows(oldRows);
}

// A row of cells at a time: the margins must be clear, and a buffer of the whole texture would cost as much again as
// the texture for a moment.
void ParticleAtlas::ClearRows(int first) {
    const std::vector<std::uint8_t> clear(sizeof(Pixel) * AtlasWidth * CellSize);
    for (int row = first; row < _rows; ++row)
        _texture.Upload({{0, row * CellSize}, {AtlasWidth, CellSize}}, clear);
    _areMipsStale = true;
}

Rect ParticleAtlas::Add(const Sprite& sprite) {
    const Bitmap picture = sprite.Rasterize(CellSize - 2 * Margin);
    const Vec2i size = picture.GetSize();
    const auto cell = static_cast<int>(_entries.size());
    const Vec2i origin = Vec2i(cell % CellsAcross, cell / CellsAcross) * CellSize + Margin;
    _texture.Upload({origin, size}, {&picture.GetData()->x, sizeof(Pixel) * size.x * size.y});
    _areMipsStale = true;

    const Vec2 largest{AtlasWidth, MostRows * CellSize};
    const Vec2 topLeft = Vec2(origin) / largest;
    const Vec2 bottomRight = Vec2(origin + size) / largest;
    const Rect uv{{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    return _entries.emplace_back(sprite.GetSerial(), uv, _pictures).uv;
}

} // namespace Engine
