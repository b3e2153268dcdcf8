#include "engine/render/sprites/Atlas.h"

#include <atomic>

namespace Engine {

std::uint32_t Atlas::NewSource() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
}

std::uint16_t Atlas::ChooseResolution(float pixels, int highest) {
    // Small things seldom line up with the screen's pixels, and stay sharper when sampled from a finer picture.
    const float wanted = pixels < 64 ? std::min(pixels * 1.25f, 64.0f) : pixels;
    int resolution = 16;
    while (resolution < highest && static_cast<float>(resolution) < wanted)
        resolution = NextResolution(resolution);
    return static_cast<std::uint16_t>(std::min(resolution, highest));
}

int Atlas::NextResolution(int resolution) {
    const bool isPowerOfTwo = (resolution & (resolution - 1)) == 0;
    return isPowerOfTwo ? resolution * 3 / 2 : resolution * 4 / 3;
}

const AtlasRegion* Atlas::Find(const Key& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

const AtlasRegion* Atlas::FindAtLeast(const Key& key) const {
    Key finer = key;
    for (int resolution = key.resolution; resolution <= key.resolution * 2; resolution = NextResolution(resolution)) {
        finer.resolution = static_cast<std::uint16_t>(resolution);
        if (const AtlasRegion* region = Find(finer))
            return region;
    }
    return nullptr;
}

const AtlasRegion& Atlas::Add(const Key& key, Bitmap picture, const Rect& extent) {
    const Vec2i size = picture.GetSize();
    const Vec2i withRim = size + 2;
    if (std::max(withRim.x, withRim.y) > PageSize - 8)
        throw std::length_error("A picture is too large for the atlas");

    // A large picture gets a page to itself. Otherwise the small ones that come after it spill onto a second page,
    // and a screen of them drawn together switches between the two at every other picture.
    const bool isLarge = std::max(withRim.x, withRim.y) > PageSize * 3 / 4;
    for (auto page = static_cast<std::uint32_t>(isLarge ? _pages.size() : 0);; ++page) {
        if (page == _pages.size())
            AddPage();
        if (const std::optional<Vec2i> position = Allocate(_pages[page], withRim)) {
            _pages[page].isFull = isLarge;
            QueueWithRim(page, *position, std::move(picture));
            const Vec2 topLeft = Vec2(*position + 1) / float{PageSize};
            const Vec2 bottomRight = Vec2(*position + 1 + size) / float{PageSize};
            return _regions[key] = {page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, extent};
        }
    }
}

bool Atlas::Trim() {
    // If a single frame needs that many pages, emptying them again and again would not help.
    if (std::exchange(_wasJustEmptied, false))
        _pageBudget = std::max(_pageBudget, _pages.size() + 1);
    if (_pages.size() <= _pageBudget)
        return false;
    Clear();
    _wasJustEmptied = true;
    return true;
}

void Atlas::Clear() {
    _pages.clear();
    _regions.clear();
    _uploads.clear();
}

std::optional<Vec2i> Atlas::Allocate(Page& page, Vec2i size) {
    if (page.isFull)
        return std::nullopt;
    const auto placed = [&](Vec2i position) {
        page.extent = glm::max(page.extent, position + size);
        return position;
    };
    for (Shelf& shelf : page.shelves) {
        const bool suits = size.y <= shelf.height && shelf.height <= size.y * 4 / 3 + 8;
        if (suits && shelf.usedWidth + size.x <= PageSize)
            return placed({std::exchange(shelf.usedWidth, shelf.usedWidth + size.x), shelf.y});
    }
    const int y = page.shelves.back().y + page.shelves.back().height;
    const int height = (size.y + 7) / 8 * 8;
    if (y + height <= PageSize) {
        page.shelves.push_back({y, height, size.x});
        return placed({0, y});
    }
    // A full page would rather waste the top of a tall shelf than have the picture open a page of its own.
    Shelf* lowest = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (size.y <= shelf.height && shelf.usedWidth + size.x <= PageSize &&
            (!lowest || shelf.height < lowest->height))
            lowest = &shelf;
    }
    if (!lowest)
        return std::nullopt;
    return placed({std::exchange(lowest->usedWidth, lowest->usedWidth + size.x), lowest->y});
}

void Atlas::AddPage() {
    constexpr int WhiteSize = 4;
    _uploads.push_back({static_cast<std::uint32_t>(_pages.size()), {0, 0}, Bitmap(Vec2i(WhiteSize), Pixel(255))});
    _pages.push_back({.shelves = {Shelf{0, WhiteSize, WhiteSize}}, .extent = Vec2i(WhiteSize)});
}

// The rim repeats the outermost pixels once, so that filtering at the picture's edge finds nothing of its neighbours.
// It goes up in strips of its own, so that a large picture is never copied whole.
void Atlas::QueueWithRim(std::uint32_t page, Vec2i position, Bitmap picture) {
    const Vec2i size = picture.GetSize();
    const auto queueStrip = [&](Vec2i offset, Vec2i stripSize) {
        Bitmap strip(stripSize);
        for (int y = 0; y < stripSize.y; ++y) {
            for (int x = 0; x < stripSize.x; ++x) {
                const Vec2i from = glm::clamp(offset + Vec2i(x, y) - 1, Vec2i(0), size - 1);
                strip.At(x, y) = picture.At(from.x, from.y);
            }
        }
        _uploads.push_back({page, position + offset, std::move(strip)});
    };
    queueStrip({0, 0}, {size.x + 2, 1});
    queueStrip({0, size.y + 1}, {size.x + 2, 1});
    queueStrip({0, 1}, {1, size.y});
    queueStrip({size.x + 1, 1}, {1, size.y});
    _uploads.push_back({page, position + 1, std::move(picture)});
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return ((std::size_t{key.source} * 65599 + key.item) * 2053 + key.resolution) * 257 + key.variant;
}

} // namespace Engine
