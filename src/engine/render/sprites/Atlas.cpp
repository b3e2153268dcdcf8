#include "engine/render/sprites/Atlas.h"

#include <algorithm>
#include <atomic>
#include <span>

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

const AtlasRegion* Atlas::Find(const Key& key) {
    const auto found = _regions.find(key);
    if (found == _regions.end())
        return nullptr;
    Placed& placed = found->second;
    placed.lastDrawn = _pages[placed.region.page].lastDrawn = _frame;
    return &placed.region;
}

const AtlasRegion* Atlas::FindAtLeast(Key& key) {
    Key finer = key;
    for (int resolution = key.resolution; resolution <= key.resolution * 2; resolution = NextResolution(resolution)) {
        finer.resolution = static_cast<std::uint16_t>(resolution);
        if (const AtlasRegion* region = Find(finer))
            return region;
        if (std::ranges::find(_givenWay, finer, &std::pair<Key, std::uint32_t>::first) != _givenWay.end()) {
            key = finer;
            return nullptr;
        }
    }
    return nullptr;
}

namespace {

/// Every page starts with a white corner, under which a picture that has the page to itself lies.
constexpr int WhiteSize = 4;
/// A large picture drawn again within this many frames keeps its page: one that grows, pulses or pops in again and
/// again is not rasterised anew each time.
constexpr std::uint32_t FramesKeptUnseen = 120;
/// A page of small pictures is looked over this often, and freed when less than a quarter of what it holds has been
/// drawn for as long: the few pictures still in use are rasterised again onto the pages that stay, which costs far
/// less than the page. The wait is long enough for a popup that closes and opens again to find its pictures.
constexpr std::uint32_t FramesBetweenLooksAtPages = 60;
constexpr std::uint32_t FramesKeptUnseenOnSharedPage = 600;
/// How much wider the square of a page's pictures grows once it is full.
constexpr int ReachStep = 256;
/// A page holding less than this is left alone, as freeing it would gain little.
constexpr std::size_t SmallestPageFreed = std::size_t{256} * 256;

} // namespace

const AtlasRegion& Atlas::Add(const Key& key, Bitmap picture, const Rect& extent) {
    const Vec2i size = picture.GetSize();
    const Vec2i withRim = size + 2;
    if (std::max(withRim.x, withRim.y) > PageSize - 8)
        throw std::length_error("A picture is too large for the atlas");

    // Large pictures among small ones would spread the small ones over more pages, and leave gaps beside them that
    // only other large ones could fill.
    const bool isLarge = std::max(withRim.x, withRim.y) > LargestShared;
    const bool isCoverage = IsCoverage(picture);
    const auto [page, position] = isLarge ? PlaceAlone(withRim, isCoverage) : PlaceAmongOthers(withRim, isCoverage);
    if (isLarge) {
        std::erase_if(_givenWay, [&key](const auto& given) { return given.first == key; });
        FreeCoarserCopies(key);
    }
    _pages[page].lastDrawn = _frame;
    QueueWithRim(page, position, std::move(picture));
    const Vec2 topLeft = Vec2(position + 1) / float{PageSize};
    const Vec2 bottomRight = Vec2(position + 1 + size) / float{PageSize};
    const AtlasRegion region{page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, extent, isCoverage};
    return (_regions[key] = {region, withRim, _frame}).region;
}

bool Atlas::IsCoverage(const Bitmap& picture) {
    const std::span pixels(picture.GetData(), std::size_t(picture.GetSize().x) * std::size_t(picture.GetSize().y));
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel == Pixel(pixel.a); });
}

std::pair<std::uint32_t, Vec2i> Atlas::PlaceAlone(Vec2i size, bool isCoverage) {
    const std::uint32_t page = OpenPage(isCoverage);
    const Vec2i position{0, WhiteSize};
    _pages[page].holdsOnePicture = true;
    _pages[page].extent = glm::max(_pages[page].extent, position + size);
    return {page, position};
}

std::pair<std::uint32_t, Vec2i> Atlas::PlaceAmongOthers(Vec2i size, bool isCoverage) {
    for (std::uint32_t page = 0; page < _pages.size(); ++page) {
        if (_pages[page].holdsCoverage != isCoverage)
            continue;
        if (const std::optional<Vec2i> position = Allocate(_pages[page], size))
            return {page, *position};
    }
    const std::uint32_t page = OpenPage(isCoverage);
    return {page, Allocate(_pages[page], size).value()};
}

bool Atlas::Trim() {
    ++_frame;
    FreeUnseenLargePictures();
    ForgetStaleGivenWay();
    if (_frame % FramesBetweenLooksAtPages == 0)
        FreeMostlyUnseenPages();
    // If a single frame needs that much, emptying the pages again and again would not help.
    if (std::exchange(_wasJustEmptied, false))
        _texelBudget = std::max(_texelBudget, CountTexels() + std::size_t{PageSize} * PageSize / 2);
    if (CountTexels() <= _texelBudget)
        return false;
    Clear();
    _wasJustEmptied = true;
    return true;
}

void Atlas::FreeUnseenLargePictures() {
    const auto isUnseen = [this](const Page& page) {
        return page.holdsOnePicture && _frame - page.lastDrawn > FramesKeptUnseen;
    };
    if (std::ranges::none_of(_pages, isUnseen))
        return;
    _isGoing.clear();
    for (const Page& page : _pages)
        _isGoing.push_back(isUnseen(page));
    ForgetPages();
}

// A picture that grows, such as a title popping in, asks for finer copies one after the other, and would otherwise
// hold every one of them at once until they went unseen. A copy drawn in this frame stays, as what was drawn from it
// has yet to reach the screen.
void Atlas::FreeCoarserCopies(const Key& key) {
    const auto isCoarserCopy = [&](const auto& entry) {
        const Key& other = entry.first;
        return other.source == key.source && other.item == key.item && other.variant == key.variant &&
               other.resolution < key.resolution && entry.second.lastDrawn != _frame &&
               _pages[entry.second.region.page].holdsOnePicture;
    };
    if (std::ranges::none_of(_regions, isCoarserCopy))
        return;
    _isGoing.assign(_pages.size(), false);
    for (const auto& entry : _regions) {
        if (isCoarserCopy(entry)) {
            _isGoing[entry.second.region.page] = true;
            _givenWay.emplace_back(entry.first, entry.second.lastDrawn);
        }
    }
    ForgetPages();
}

void Atlas::ForgetStaleGivenWay() {
    std::erase_if(_givenWay, [this](const auto& given) { return _frame - given.second > FramesKeptUnseen; });
}

void Atlas::FreeMostlyUnseenPages() {
    _seenTexels.assign(_pages.size(), 0);
    for (const auto& [key, placed] : _regions) {
        if (_frame - placed.lastDrawn <= FramesKeptUnseenOnSharedPage)
            _seenTexels[placed.region.page] += std::size_t(placed.size.x) * std::size_t(placed.size.y);
    }
    _isGoing.clear();
    for (std::uint32_t page = 0; page < _pages.size(); ++page) {
        const Page& candidate = _pages[page];
        const std::size_t texels = std::size_t(candidate.extent.x) * std::size_t(candidate.extent.y);
        _isGoing.push_back(!candidate.holdsOnePicture && !candidate.isFree && texels >= SmallestPageFreed &&
                           _seenTexels[page] * 4 < texels);
    }
    ForgetPages();
}

void Atlas::ForgetPages() {
    if (std::ranges::none_of(_isGoing, std::identity{}))
        return;
    std::erase_if(_regions, [this](const auto& entry) { return _isGoing[entry.second.region.page]; });
    for (std::uint32_t page = 0; page < _pages.size(); ++page) {
        if (_isGoing[page])
            FreePage(page);
    }
}

void Atlas::FreePage(std::uint32_t page) {
    _pages[page] = {.isFree = true};
    std::erase_if(_uploads, [page](const Upload& upload) { return upload.page == page; });
    _freedPages.push_back(page);
}

std::size_t Atlas::CountTexels() const {
    std::size_t texels = 0;
    for (const Page& page : _pages)
        texels += std::size_t(page.extent.x) * std::size_t(page.extent.y) / (page.holdsCoverage ? 4 : 1);
    return texels;
}

void Atlas::Clear() {
    _pages.clear();
    _regions.clear();
    _givenWay.clear();
    _uploads.clear();
    _freedPages.clear();
}

// The pictures keep to a square that widens a step at a time as the page fills, so that its texture stays about as
// small as what it holds. Each goes as near the page's top as there is room for it, the leftmost of such places:
// shelves as tall as their first picture left a page of icons at many sizes with twice the area of its pictures.
std::optional<Vec2i> Atlas::Allocate(Page& page, Vec2i size) {
    if (page.holdsOnePicture || page.isFree)
        return std::nullopt;
    for (;;) {
        if (const std::optional<Vec2i> position = AllocateWithin(page, size, page.reach)) {
            RaiseSkyline(page.skyline, *position, size);
            page.extent = glm::max(page.extent, *position + size);
            return position;
        }
        if (page.reach == SharedPageSide)
            return std::nullopt;
        const int wider = std::min(page.reach + ReachStep, int{SharedPageSide});
        page.skyline.push_back({page.reach, wider - page.reach, 0});
        page.reach = wider;
    }
}

std::optional<Vec2i> Atlas::AllocateWithin(Page& page, Vec2i size, int reach) {
    std::optional<Vec2i> best;
    for (std::size_t first = 0; first < page.skyline.size(); ++first) {
        const int x = page.skyline[first].x;
        if (x + size.x > reach)
            break;
        const int top = FindTop(page.skyline, first, size.x);
        if (top + size.y <= reach && (!best || top < best->y))
            best = Vec2i(x, top);
    }
    return best;
}

int Atlas::FindTop(const std::vector<Span>& skyline, std::size_t first, int width) {
    int top = 0;
    for (std::size_t span = first; span < skyline.size() && skyline[span].x < skyline[first].x + width; ++span)
        top = std::max(top, skyline[span].top);
    return top;
}

void Atlas::RaiseSkyline(std::vector<Span>& skyline, Vec2i position, Vec2i size) {
    const int end = position.x + size.x;
    std::vector<Span> raised;
    raised.reserve(skyline.size() + 2);
    const auto add = [&raised](Span span) {
        if (span.width <= 0)
            return;
        if (!raised.empty() && raised.back().top == span.top)
            raised.back().width += span.width;
        else
            raised.push_back(span);
    };
    for (const Span& span : skyline) {
        const int spanEnd = span.x + span.width;
        if (spanEnd <= position.x || span.x >= end) {
            add(span);
            continue;
        }
        add({span.x, position.x - span.x, span.top});
        if (span.x <= position.x)
            add({position.x, size.x, position.y + size.y});
        add({end, spanEnd - end, span.top});
    }
    skyline = std::move(raised);
}

std::uint32_t Atlas::OpenPage(bool isCoverage) {
    const auto freed = std::ranges::find_if(_pages, &Page::isFree);
    const auto page = static_cast<std::uint32_t>(freed - _pages.begin());
    if (freed == _pages.end())
        _pages.emplace_back();
    _pages[page] = {.skyline = {{0, WhiteSize, WhiteSize}, {WhiteSize, LargestShared - WhiteSize, 0}},
                    .extent = Vec2i(WhiteSize),
                    .holdsCoverage = isCoverage};
    if (isCoverage)
        _uploads.emplace_back(page, Vec2i(0), Vec2i(WhiteSize), std::vector<std::uint8_t>(WhiteSize * WhiteSize, 255));
    else
        _uploads.emplace_back(page, Vec2i(0), Bitmap(Vec2i(WhiteSize), Pixel(255)));
    return page;
}

namespace {

/// Fills a strip of the rim that starts `offset` from the corner outside the picture, each texel with the picture's
/// nearest own.
template <typename Texel>
void CopyRimStrip(const Texel* picture, Vec2i size, Vec2i offset, Vec2i stripSize, Texel* strip) {
    for (int y = 0; y < stripSize.y; ++y) {
        for (int x = 0; x < stripSize.x; ++x) {
            const Vec2i from = glm::clamp(offset + Vec2i(x, y) - 1, Vec2i(0), size - 1);
            strip[y * stripSize.x + x] = picture[from.y * size.x + from.x];
        }
    }
}

} // namespace

// The rim repeats the outermost pixels once, so that filtering at the picture's edge finds nothing of its neighbours.
// It goes up in strips of its own, so that a large picture is never copied whole. A picture of coverage is kept in
// one channel from here on, as its page's texture keeps it: a large one waits for its upload at a quarter of the size.
void Atlas::QueueWithRim(std::uint32_t page, Vec2i position, Bitmap picture) {
    const Vec2i size = picture.GetSize();
    const bool isCoverage = _pages[page].holdsCoverage;
    std::vector<std::uint8_t> alpha;
    if (isCoverage) {
        alpha = picture.GetAlpha();
        picture = {};
    }
    const auto queueStrip = [&](Vec2i offset, Vec2i stripSize) {
        if (isCoverage) {
            std::vector<std::uint8_t> strip(std::size_t(stripSize.x) * std::size_t(stripSize.y));
            CopyRimStrip(alpha.data(), size, offset, stripSize, strip.data());
            _uploads.emplace_back(page, position + offset, stripSize, std::move(strip));
        } else {
            Bitmap strip(stripSize);
            CopyRimStrip(picture.GetData(), size, offset, stripSize, strip.GetData());
            _uploads.emplace_back(page, position + offset, std::move(strip));
        }
    };
    queueStrip({0, 0}, {size.x + 2, 1});
    queueStrip({0, size.y + 1}, {size.x + 2, 1});
    queueStrip({0, 1}, {1, size.y});
    queueStrip({size.x + 1, 1}, {1, size.y});
    if (isCoverage)
        _uploads.emplace_back(page, position + 1, size, std::move(alpha));
    else
        _uploads.emplace_back(page, position + 1, std::move(picture));
}

std::span<const std::uint8_t> Atlas::Upload::GetBytes() const {
    if (!pixels.GetData())
        return coverage;
    return {reinterpret_cast<const std::uint8_t*>(pixels.GetData()),
            sizeof(Pixel) * std::size_t(size.x) * std::size_t(size.y)};
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return ((std::size_t{key.source} * 65599 + key.item) * 2053 + key.resolution) * 257 + key.variant;
}

} // namespace Engine
