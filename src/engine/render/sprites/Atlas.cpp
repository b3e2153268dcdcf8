#include "engine/render/sprites/Atlas.h"

#include <atomic>

namespace Engine {
namespace {

/// Repeats the outermost pixels once, so that filtering at the picture's edge finds nothing of its neighbours.
Bitmap WithRim(const Bitmap& picture) {
    const Vec2i size = picture.GetSize();
    Bitmap result(size + 2);
    for (int y = 0; y < size.y + 2; ++y) {
        for (int x = 0; x < size.x + 2; ++x)
            result.At(x, y) = picture.At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1));
    }
    return result;
}

} // namespace

std::uint32_t Atlas::NewSource() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

std::uint16_t Atlas::ChooseResolution(float pixels, int highest) {
    // Small things seldom line up with the screen's pixels, and stay sharper when sampled from a finer picture.
    const float wanted = pixels < 64 ? std::min(pixels * 1.25f, 64.0f) : pixels;
    int resolution = 16;
    for (bool isPowerOfTwo = true; resolution < highest && static_cast<float>(resolution) < wanted;
         isPowerOfTwo = !isPowerOfTwo)
        resolution = isPowerOfTwo ? resolution * 3 / 2 : resolution * 4 / 3;
    return static_cast<std::uint16_t>(std::min(resolution, highest));
}

const AtlasRegion* Atlas::Find(const Key& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

const AtlasRegion& Atlas::Add(const Key& key, const Bitmap& picture, const Rect& extent) {
    Bitmap pixels = WithRim(picture);
    if (std::max(pixels.GetSize().x, pixels.GetSize().y) > PageSize - 8)
        throw std::length_error("A picture is too large for the atlas");

    // A large picture gets a page to itself. Otherwise the small ones that come after it spill onto a second page,
    // and a screen of them drawn together switches between the two at every other picture.
    const bool isLarge = std::max(pixels.GetSize().x, pixels.GetSize().y) > PageSize * 3 / 4;
    for (auto page = static_cast<std::uint32_t>(isLarge ? _pages.size() : 0);; ++page) {
        if (page == _pages.size())
            AddPage();
        if (const std::optional<Vec2i> position = Allocate(_pages[page], pixels.GetSize())) {
            if (isLarge)
                _pages[page].push_back(Shelf{PageSize, 0, PageSize});
            _uploads.push_back({page, *position, std::move(pixels)});
            const Vec2 topLeft = Vec2(*position + 1) / float{PageSize};
            const Vec2 bottomRight = Vec2(*position + 1 + picture.GetSize()) / float{PageSize};
            return _regions[key] = {page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, extent};
        }
    }
}

void Atlas::Trim() {
    // If a single frame needs that many pages, emptying them again and again would not help.
    if (std::exchange(_wasJustEmptied, false))
        _pageBudget = std::max(_pageBudget, _pages.size() + 1);
    if (_pages.size() <= _pageBudget)
        return;
    Clear();
    _wasJustEmptied = true;
}

void Atlas::Clear() {
    _pages.clear();
    _regions.clear();
    _uploads.clear();
}

std::optional<Vec2i> Atlas::Allocate(Page& page, Vec2i size) {
    for (Shelf& shelf : page) {
        const bool suits = size.y <= shelf.height && shelf.height <= size.y * 4 / 3 + 8;
        if (suits && shelf.usedWidth + size.x <= PageSize)
            return Vec2i(std::exchange(shelf.usedWidth, shelf.usedWidth + size.x), shelf.y);
    }
    const int y = page.back().y + page.back().height;
    const int height = (size.y + 7) / 8 * 8;
    if (y + height > PageSize)
        return std::nullopt;
    page.push_back({y, height, size.x});
    return Vec2i(0, y);
}

void Atlas::AddPage() {
    constexpr int WhiteSize = 4;
    _uploads.push_back({static_cast<std::uint32_t>(_pages.size()), {0, 0}, Bitmap(Vec2i(WhiteSize), Pixel(255))});
    _pages.push_back({Shelf{0, WhiteSize, WhiteSize}});
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return ((std::size_t{key.source} * 65599 + key.item) * 2053 + key.resolution) * 257 + key.variant;
}

} // namespace Engine
