/*
 * Checks how the atlas packs pictures onto pages, which copy it finds for a size, what it uploads,
 * and when it gives pages back. Add places a bitmap under a key and returns its region; Find and
 * FindAtLeast look one up and mark it as in use. Trim marks the passing of a frame, so loops that
 * call it once per round stand for time. TakeUploads and TakeFreedPages hand over what has
 * gathered since they were last called. The last tests reach the atlas through Sprite::Locate,
 * which chooses the resolution.
 */
#include "engine/assets/Asset.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Atlas, ALargePictureKeepsAPageToItselfSoThatSmallOnesStayTogether) {
    Atlas atlas;
    // The counter lives in the lambda, so each picture gets a key of its own and none is taken for
    // a copy of another.
    auto add = [&atlas, item = 0u](int size) mutable {
        return atlas.Add({.source = 1, .item = item++}, Bitmap(Vec2i(size))).page;
    };
    const std::uint32_t first = add(100);
    const std::uint32_t large = add(Atlas::PageSize * 3 / 4);
    EXPECT_NE(large, first);
    // The large page was opened last, so a search that began with the newest page would put these
    // on it.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(add(100), first) << "picture " << i << " joined the large one";
    EXPECT_EQ(atlas.GetPageCount(), 2u);
}

TEST(Atlas, AFullPageFillsTheRoomBesideItsTallestPicturesBeforeOpeningAnother) {
    Atlas atlas;
    // With a rim of one pixel on each side a picture takes 242, and four in a row take 968.
    // Fifteen leave one place free in the fourth row, where the next picture has to go.
    for (std::uint32_t item = 0; item < 15; ++item)
        atlas.Add({.source = 1, .item = item}, Bitmap(Vec2i(240)));
    ASSERT_EQ(atlas.GetPageCount(), 1u) << "four rows of four, but for one";
    EXPECT_EQ(atlas.Add({.source = 2}, Bitmap(Vec2i(100))).page, 0u);
    EXPECT_EQ(atlas.GetPageCount(), 1u);
}

TEST(Atlas, APageFillsASquareThatGrowsSoItsTextureStaysAsSmallAsWhatItHolds) {
    Atlas atlas;
    for (std::uint32_t item = 0; item < 40; ++item)
        atlas.Add({.source = 1, .item = item}, Bitmap({100, 60}));
    // With their rims the forty pictures cover 40 * 102 * 62 pixels, about a square of 503. The
    // upper bound leaves room for loose packing, and the lower one rules out a page that is wide
    // and flat.
    const Vec2i extent = atlas.GetPageExtent(0);
    EXPECT_LE(std::max(extent.x, extent.y), 1024) << extent.x << "x" << extent.y;
    EXPECT_GT(extent.y, 200) << "the pictures went into one long row";
}

// The pictures of the landing, in the order it asks for them: icons at many sizes, some twice as they pop in, and the
// title's emblem among them.
TEST(Atlas, IconsOfManySizesTakeLittleMoreThanTheirOwnArea) {
    const std::vector<Vec2i> sizes{
        {64, 64},   {64, 64},   {64, 64},   {64, 64},   {64, 64},   {48, 48}, {24, 24}, {64, 64},   {64, 64}, {64, 64},
        {64, 64},   {96, 96},   {32, 32},   {96, 96},   {96, 96},   {96, 96}, {96, 96}, {384, 299}, {48, 48}, {48, 48},
        {128, 128}, {192, 192}, {128, 128}, {192, 192}, {64, 64},   {64, 64}, {96, 96}, {64, 64},   {64, 64}, {64, 64},
        {123, 128}, {96, 96},   {64, 64},   {128, 128}, {123, 128}, {16, 16}, {24, 24}, {48, 48}};
    Atlas atlas;
    std::size_t area = 0;
    for (std::uint32_t item = 0; item < sizes.size(); ++item) {
        const AtlasRegion& region = atlas.Add({.source = 1, .item = item}, Bitmap(sizes[item]));
        ASSERT_EQ(region.page, 0u);
        // The rim of one pixel on each side counts as part of the picture's own area.
        area += std::size_t(sizes[item].x + 2) * std::size_t(sizes[item].y + 2);
    }
    const Vec2i extent = atlas.GetPageExtent(0);
    // At most a third of the page's extent may be lost between the pictures.
    EXPECT_LE(std::size_t(extent.x) * std::size_t(extent.y), area * 3 / 2) << extent.x << "x" << extent.y;
}

TEST(Atlas, ALargePictureHasAPageJustItsSizeThatItGivesBackWhenNotDrawnForAWhile) {
    Atlas atlas;
    atlas.Add({.source = 9}, Bitmap(Vec2i(50)));
    const auto keyAt = [](int resolution) {
        return Atlas::Key{.source = 1, .resolution = static_cast<std::uint16_t>(resolution)};
    };
    // As the game draws a picture: from the copy found, or rasterised at the resolution that the atlas asks for.
    int rasterised = 0;
    // The key is a copy that can be written to, since FindAtLeast may change its resolution when
    // nothing is found; the bitmap is then made at that size. The region is returned by value, so
    // it does not depend on what the atlas does later.
    const auto draw = [&](int resolution) {
        Atlas::Key key = keyAt(resolution);
        if (const AtlasRegion* region = atlas.FindAtLeast(key))
            return *region;
        ++rasterised;
        return atlas.Add(key, Bitmap(Vec2i(key.resolution)));
    };
    const std::uint32_t coarse = draw(768).page;
    EXPECT_TRUE(atlas.HoldsOnePicture(coarse));
    // 768 and a rim on both sides make 770, and the height has 4 more for the white corner.
    EXPECT_EQ(atlas.GetPageExtent(coarse), Vec2i(770, 4 + 770)) << "under the white corner of every page";
    atlas.Trim();
    // The copy of 768 is too coarse for 1024, so this is the second rasterising.
    const std::uint32_t finer = draw(1024).page;
    EXPECT_THAT(atlas.TakeFreedPages(), testing::ElementsAre(coarse)) << "a growing picture gives its last size back";

    // A picture that pulses between the two sizes has the coarse copy again, as it was, and then keeps both.
    for (int frame = 0; frame < 300; ++frame) {
        atlas.Trim();
        // Frame 0 rasterises for the third time, although the copy of 1024 is within twice the
        // size asked for. After that each copy rests for 50 frames at a time, which is too short
        // for either to be given back.
        const int resolution = frame % 100 < 50 ? 768 : 1024;
        draw(resolution);
        ASSERT_NE(atlas.Find(keyAt(resolution)), nullptr) << frame;
    }
    EXPECT_EQ(rasterised, 3) << "once at each size, and the coarse one once more";
    EXPECT_TRUE(atlas.TakeFreedPages().empty());

    // Once it stays large, the coarse copy goes, and the small pictures stay.
    for (int frame = 0; frame < 200; ++frame) {
        atlas.Trim();
        // Looking up the large copy alone keeps it in use, while the coarse one goes unseen for
        // all 200 frames.
        ASSERT_NE(atlas.Find(keyAt(1024)), nullptr);
    }
    EXPECT_THAT(atlas.TakeFreedPages(), testing::ElementsAre(coarse));
    // A freed page keeps its number with an extent of zero until a new picture takes it over, so
    // the numbers of the other pages do not shift.
    EXPECT_EQ(atlas.GetPageExtent(coarse), Vec2i(0));
    EXPECT_EQ(atlas.Find(keyAt(768)), nullptr);
    // Nothing has asked for this small picture since it was added, more than 500 frames ago. Its
    // page is not given back by the rule for large pictures.
    EXPECT_NE(atlas.Find({.source = 9}), nullptr);
    EXPECT_EQ(atlas.Add(keyAt(600), Bitmap(Vec2i(600))).page, coarse) << "a freed page is used again";
    EXPECT_EQ(atlas.Find(keyAt(1024))->page, finer);
}

TEST(Atlas, APageOfSmallPicturesGoesOnceLittleOfItIsStillDrawn) {
    Atlas atlas;
    const auto fill = [&atlas](std::uint32_t source) {
        for (std::uint32_t item = 0; item < 12; ++item)
            atlas.Add({.source = source, .item = item}, Bitmap(Vec2i(120)));
    };
    // Draws those pictures for that many frames, putting back the ones that went as the game does, and counts them.
    const auto play = [&atlas](int frames, const std::vector<Atlas::Key>& drawn) {
        int rasterised = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Trim comes before the lookups, so that what it takes away is missed, counted and put
            // back within the same frame.
            atlas.Trim();
            for (const Atlas::Key& key : drawn) {
                // The count is raised inside the condition: it is above zero by then, so the test
                // still holds and the picture is added.
                if (!atlas.Find(key) && ++rasterised)
                    atlas.Add(key, Bitmap(Vec2i(120)));
            }
        }
        return rasterised;
    };
    // A screen's pictures, of which the top bar's two stay on screen, and then a popup's beside them.
    fill(1);
    // Two of twelve pictures, with rims about 11 percent of the area on the page once the popup's
    // is there too. While the popup is drawn, the share is about 45 percent.
    const std::vector<Atlas::Key> topBar{{.source = 1, .item = 0}, {.source = 1, .item = 1}};
    EXPECT_EQ(play(60, topBar), 0);
    const std::uint32_t page = atlas.Find(topBar[0])->page;
    atlas.Add({.source = 2}, Bitmap(Vec2i(300)));
    std::vector<Atlas::Key> withPopup = topBar;
    withPopup.push_back({.source = 2});
    EXPECT_EQ(play(300, withPopup), 0);
    // The popup's picture goes undrawn for 300 frames here, and the page must outlast that.
    EXPECT_EQ(play(300, topBar), 0);
    EXPECT_EQ(play(10, withPopup), 0) << "a popup that opens again soon finds its pictures";
    EXPECT_TRUE(atlas.TakeFreedPages().empty());

    // Now the page has been little used for long enough and goes as a whole. The two pictures of
    // the top bar are missed once each and put back, and the popup's, which nobody draws, stays
    // away.
    EXPECT_EQ(play(700, topBar), 2) << "what is still drawn is rasterised again";
    EXPECT_THAT(atlas.TakeFreedPages(), testing::ElementsAre(page));
    EXPECT_EQ(atlas.Find({.source = 2}), nullptr);

    // A page that is mostly drawn stays, however long.
    fill(3);
    std::vector<Atlas::Key> most;
    // Nine of the twelve, three quarters, are enough to hold the page through 1200 frames.
    for (std::uint32_t item = 0; item < 9; ++item)
        most.push_back({.source = 3, .item = item});
    EXPECT_EQ(play(1200, most), 0);
    EXPECT_TRUE(atlas.TakeFreedPages().empty());
}

TEST(Atlas, WhiteCoverageHasPagesOfItsOwnThatCountAQuarter) {
    Atlas atlas;
    auto add = [&atlas, item = 0u](Vec2i size, Pixel fill) mutable {
        return atlas.Add({.source = 1, .item = item++}, Bitmap(size, fill));
    };
    // With the same value in all four channels this is white at half coverage, its colour already
    // multiplied by its alpha. The grey after it has the same colour but full alpha, so one
    // channel could not hold it. A clear picture counts as coverage as well.
    const AtlasRegion letter = add(Vec2i(40), Pixel(128));
    const AtlasRegion opaqueGrey = add(Vec2i(40), Pixel(128, 128, 128, 255));
    const AtlasRegion red = add(Vec2i(40), Pixel(255, 0, 0, 255));
    const AtlasRegion clear = add(Vec2i(40), Pixel(0));
    const AtlasRegion largeLetter = add(Vec2i(900), Pixel(255));
    for (const auto& [region, isCoverage] :
         {std::pair{letter, true}, {opaqueGrey, false}, {red, false}, {clear, true}, {largeLetter, true}}) {
        EXPECT_EQ(region.isCoverage, isCoverage) << region.page;
        EXPECT_EQ(atlas.HoldsCoverage(region.page), isCoverage) << region.page;
    }
    EXPECT_EQ(letter.page, clear.page);
    EXPECT_EQ(opaqueGrey.page, red.page);
    EXPECT_NE(letter.page, red.page);
    EXPECT_NE(largeLetter.page, letter.page);
    const Vec2i letterCorner = Vec2i(glm::round(Vec2(letter.uv.min.x, letter.uv.max.y) * float{Atlas::PageSize}));
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        // One byte of coverage stands for the four of a coloured pixel.
        const std::size_t bytesPerPixel = atlas.HoldsCoverage(upload.page) ? 1 : 4;
        EXPECT_EQ(upload.GetBytes().size(), std::size_t(upload.size.x) * std::size_t(upload.size.y) * bytesPerPixel)
            << "coverage waits for its upload in the one channel that its page keeps";
        if (upload.page == letter.page && upload.position == letterCorner)
            EXPECT_EQ(upload.GetBytes()[0], 128);
    }

    // The budget is of memory: a page of coverage costs a quarter of what a page of colour does.
    Atlas crowded;
    // Seven pages of coverage weigh 7 / 4 = 1.75 pages of colour, which Trim lets be. The five
    // coloured ones bring that to 6.75, which is over the budget.
    for (std::uint32_t item = 0; item < 7; ++item)
        crowded.Add({.source = 2, .item = item}, Bitmap(Vec2i(1200), Pixel(255)));
    EXPECT_FALSE(crowded.Trim()) << "seven large letters weigh less than two pages of colour";
    for (std::uint32_t item = 0; item < 5; ++item)
        crowded.Add({.source = 3, .item = item}, Bitmap(Vec2i(1200), Pixel(0, 0, 255, 255)));
    EXPECT_TRUE(crowded.Trim());
}

TEST(Atlas, ASizeIsDrawnFromAFinerCopyUpToTwiceAsFine) {
    Atlas atlas;
    atlas.Add({.source = 1, .resolution = 64}, Bitmap(Vec2i(64)));
    // A copy of 64 serves 64, 48 and 32, as 64 is just twice 32. For 24 it is more than twice as
    // fine, and for 96 it is too coarse.
    for (const auto [resolution, isFound] : {std::pair{64, true}, {48, true}, {32, true}, {24, false}, {96, false}}) {
        Atlas::Key key{.source = 1, .resolution = static_cast<std::uint16_t>(resolution)};
        EXPECT_EQ(atlas.FindAtLeast(key) != nullptr, isFound) << resolution;
    }
    Atlas::Key another{.source = 2, .resolution = 48};
    EXPECT_EQ(atlas.FindAtLeast(another), nullptr) << "another picture's copy";
}

TEST(Atlas, APictureGoesUpWithItsEdgesRepeatedAndThePageReachesNoFurther) {
    Atlas atlas;
    Bitmap picture({3, 2});
    for (int y = 0; y < 2; ++y) {
        // Each pixel holds its own coordinates, so one that lands in the wrong place, or a picture
        // that is turned over, shows up.
        for (int x = 0; x < 3; ++x)
            picture.At(x, y) = Pixel(x, y, 7, 255);
    }
    const AtlasRegion& region = atlas.Add({.source = 1}, picture);

    const Vec2i extent = atlas.GetPageExtent(region.page);
    // The uploads are put together into a page as the texture would hold it, so the check covers
    // where they go as well as what they contain.
    Bitmap page(extent);
    for (const Atlas::Upload& upload : atlas.TakeUploads()) {
        for (int y = 0; y < upload.pixels.GetSize().y; ++y) {
            for (int x = 0; x < upload.pixels.GetSize().x; ++x)
                page.At(upload.position.x + x, upload.position.y + y) = upload.pixels.At(x, y);
        }
    }
    // Regions are measured against the full page size, however small the page still is. The least
    // x and the greatest y name the picture's first pixel, and one less on both axes is the corner
    // of its rim.
    const Vec2i corner = Vec2i(glm::round(Vec2(region.uv.min.x, region.uv.max.y) * float{Atlas::PageSize})) - 1;
    // 3 + 2 = 5 wide and 2 + 2 = 4 high, rim included.
    EXPECT_EQ(corner + Vec2i(5, 4), extent) << "the picture with its rim ends where the page does";
    for (int y = -1; y <= 2; ++y) {
        for (int x = -1; x <= 3; ++x) {
            // Clamping gives the nearest pixel of the picture: -1,-1 repeats 0,0, and 3,2 repeats
            // 2,1. A filtered read at the picture's edge then blends with its own colour and not
            // with a neighbour's.
            const Pixel expected = picture.At(std::clamp(x, 0, 2), std::clamp(y, 0, 1));
            EXPECT_EQ(page.At(corner.x + 1 + x, corner.y + 1 + y), expected) << x << "," << y;
        }
    }

    const AtlasRegion& large = atlas.Add({.source = 2}, Bitmap(Vec2i(1600, 1200)));
    EXPECT_EQ(atlas.GetPageExtent(large.page), Vec2i(1602, 4 + 1202)) << "under the white corner of every page";
}

TEST(Atlas, APictureLargerThanTheScreenIsNoFinerThanTheScreenCanShow) {
    const Owned<Sprite> square = Sprite::FromSvg("<svg viewBox='0 0 30 30'><path d='M0 0h30v30H0z'/></svg>", "a.svg");
    // Asked for 3000, the picture gets the screen's size rounded up to a step: 400 to 512 and 960
    // to 1024. 1920 ends at the limit of 1536, as does 0, which sets no limit by the screen.
    for (const auto [screen, side] : {std::pair{0.0f, 1536}, {960.0f, 1024}, {1920.0f, 1536}, {400.0f, 512}}) {
        // A fresh atlas for each case, as a copy left by the one before could be found and used
        // instead.
        Atlas atlas;
        const AtlasRegion& region = square->Locate(atlas, Vec2(3000), screen);
        EXPECT_EQ(std::lround(region.uv.GetSize().x * Atlas::PageSize), side) << screen;
    }
}

TEST(Atlas, ADrawingWithoutEdgesIsDrawnNoFinerThanItAsks) {
    const Owned<Sprite> glow = Sprite::FromSvg(
        "<svg viewBox='0 0 30 30' data-max-resolution='256'><circle cx='15' cy='15' r='15'/></svg>", "glow.svg");
    // 100 is rounded up to 128 as usual, while 3000 stops at the 256 that the drawing names.
    for (const auto [shown, side] : {std::pair{100.0f, 128}, {3000.0f, 256}}) {
        Atlas atlas;
        const AtlasRegion& region = glow->Locate(atlas, Vec2(shown), 0);
        EXPECT_EQ(std::lround(region.uv.GetSize().x * Atlas::PageSize), side) << shown;
    }
    // A limit that is no number, is zero or is far too large is refused, and the drawing is not
    // made without one.
    for (const char* cap : {"none", "0", "1e12"}) {
        const std::string document = fmt::format("<svg viewBox='0 0 30 30' data-max-resolution='{}'/>", cap);
        EXPECT_THROW(Sprite::FromSvg(document, "bad.svg"), AssetError) << cap;
    }
}

} // namespace
} // namespace Engine
