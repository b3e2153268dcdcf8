#pragma once

#include "engine/render/sprites/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    std::uint32_t page = 0;
    /// `min` belongs to the picture's bottom left.
    Rect uv;
    /// What the picture spans, in the units of whoever put it there.
    Rect extent;
    /// It lies on a page of white coverage.
    bool isCoverage = false;
};

/// The pages that sprites and letters share. It only decides where pictures go and holds them until the renderer
/// uploads them, so it works without a GL context. A page is filled from its top left corner, within a square that
/// grows as it fills, and its texture need only be as large as what has been placed on it. A large picture has a page
/// of its own, just its size, which it gives back when it has not been drawn for a while, or at once when a finer copy
/// of the same picture takes its place; so does a page of small ones once little of it is still drawn, as when the
/// screens that it served have closed.
///
/// Pictures whose four channels are equal throughout, such as letters and the white icons that are tinted, are only
/// coverage: they go on pages of their own, whose textures keep one channel instead of four.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    /// Pages of small pictures grow no larger, as a growing texture is copied into its successor, and the two are
    /// held at once.
    static constexpr int SharedPageSide = PageSize / 2;
    /// A picture larger than this, with its rim, gets a page of its own.
    static constexpr int LargestShared = SharedPageSide / 2;
    /// Every page is white here, so that solid shapes can join any batch.
    static inline const Vec2 WhiteUv{2.0f / PageSize};

    struct Key {
        /// From `NewSource`.
        std::uint32_t source = 0;
        std::uint32_t item = 0;
        std::uint16_t resolution = 0;
        std::uint16_t variant = 0;

        bool operator==(const Key&) const = default;
    };

    /// Pixels for a page of colour, or one byte a pixel for a page of coverage, as its texture keeps them.
    struct Upload {
        Upload(std::uint32_t page, Vec2i position, Bitmap pixels)
            : page(page), position(position), size(pixels.GetSize()), pixels(std::move(pixels)) {}
        Upload(std::uint32_t page, Vec2i position, Vec2i size, std::vector<std::uint8_t> coverage)
            : page(page), position(position), size(size), coverage(std::move(coverage)) {}
        // Said outright, as glm's vectors do not: the list of uploads would otherwise copy every picture in it as it
        // grows.
        Upload(Upload&&) noexcept = default;
        Upload& operator=(Upload&&) noexcept = default;

        /// Rows tightly packed, in the page's format.
        std::span<const std::uint8_t> GetBytes() const;

        std::uint32_t page = 0;
        Vec2i position;
        Vec2i size;
        Bitmap pixels;
        std::vector<std::uint8_t> coverage;
    };

    /// A number that no other sprite or font has, or will have.
    static std::uint32_t NewSource();
    /// The resolution to rasterise something at that is seen this many pixels large. Resolutions are half an octave
    /// apart, so that a thing which grows or pulses needs only a few.
    static std::uint16_t ChooseResolution(float pixels, int highest);

    /// Each finding counts as the picture being drawn.
    const AtlasRegion* Find(const Key& key);
    /// The picture at that resolution or at one up to twice as fine: a thing that shrinks or pulses is drawn from the
    /// copy it already has instead of one more copy per size. If the copy it would have been drawn from was lately
    /// given back for a finer one, there is none, and the key takes that copy's resolution, to be rasterised again
    /// just as it was.
    const AtlasRegion* FindAtLeast(Key& key);
    /// The picture has to be smaller than a page.
    const AtlasRegion& Add(const Key& key, Bitmap picture, const Rect& extent = {});

    /// Frees the pages of large pictures that have not been drawn for a while and those of small ones that are
    /// mostly unseen, and forgets everything if the pages have piled up; what is still in use comes back as it is
    /// drawn. Call it once between frames. True if it forgot everything.
    bool Trim();

    void Clear();

    /// Pages that were freed keep their numbers, for a later picture.
    std::size_t GetPageCount() const { return _pages.size(); }
    /// How far from the page's top left corner its pictures reach, in pixels: none for a page that was freed.
    Vec2i GetPageExtent(std::uint32_t page) const { return _pages.at(page).extent; }
    /// Its texture should be just its size, as it will never grow.
    bool HoldsOnePicture(std::uint32_t page) const { return _pages.at(page).holdsOnePicture; }
    /// Its pictures are white coverage, so that its texture needs one channel, read as all four.
    bool HoldsCoverage(std::uint32_t page) const { return _pages.at(page).holdsCoverage; }
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }
    /// The pages freed since the last call, whose textures can go.
    std::vector<std::uint32_t> TakeFreedPages() { return std::exchange(_freedPages, {}); }

private:
    /// A stretch of the page's skyline: from `top` down, that many columns from `x` are free.
    struct Span {
        int x = 0;
        int width = 0;
        int top = 0;
    };
    struct Page {
        /// Covers the columns of the square that its pictures keep within, left to right.
        std::vector<Span> skyline;
        Vec2i extent{0};
        /// The side of the square that its pictures keep within, for now.
        int reach = LargestShared;
        bool holdsOnePicture = false;
        bool holdsCoverage = false;
        bool isFree = false;
        std::uint32_t lastDrawn = 0;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Placed {
        AtlasRegion region;
        /// With its rim.
        Vec2i size;
        std::uint32_t lastDrawn = 0;
    };

    static int NextResolution(int resolution);
    static bool IsCoverage(const Bitmap& picture);
    static std::optional<Vec2i> Allocate(Page& page, Vec2i size);
    /// As near the page's top as it fits, and of such places the leftmost, within the square of that side.
    static std::optional<Vec2i> AllocateWithin(Page& page, Vec2i size, int reach);
    /// The first row from which those columns are free, from the span that they start in.
    static int FindTop(const std::vector<Span>& skyline, std::size_t first, int width);
    static void RaiseSkyline(std::vector<Span>& skyline, Vec2i position, Vec2i size);
    std::pair<std::uint32_t, Vec2i> PlaceAlone(Vec2i size, bool isCoverage);
    std::pair<std::uint32_t, Vec2i> PlaceAmongOthers(Vec2i size, bool isCoverage);
    std::uint32_t OpenPage(bool isCoverage);
    void FreeUnseenLargePictures();
    void FreeCoarserCopies(const Key& key);
    void ForgetStaleGivenWay();
    void FreeMostlyUnseenPages();
    /// Those marked in `_isGoing`.
    void ForgetPages();
    void FreePage(std::uint32_t page);
    /// As many as would take the same memory in four channels.
    std::size_t CountTexels() const;
    void QueueWithRim(std::uint32_t page, Vec2i position, Bitmap picture);

    std::vector<Page> _pages;
    std::unordered_map<Key, Placed, KeyHash> _regions;
    std::vector<Upload> _uploads;
    std::vector<std::uint32_t> _freedPages;
    /// Kept between the looks at the pages, so that a look allocates nothing.
    std::vector<std::size_t> _seenTexels;
    std::vector<bool> _isGoing;
    /// Coarse copies of large pictures given back for finer ones, with the frame that they were last drawn in: for as
    /// long as they would otherwise have stayed, a draw that would have used one rasterises it again.
    std::vector<std::pair<Key, std::uint32_t>> _givenWay;
    /// Counted by `Trim`.
    std::uint32_t _frame = 0;
    /// About as much as two full pages: a menu screen's pictures and those of the screen over it fit together.
    std::size_t _texelBudget = std::size_t{2} * PageSize * PageSize;
    bool _wasJustEmptied = false;
};

} // namespace Engine
