/*
 * Checks the arithmetic that fits a picture to its window and a remembered placement to a screen,
 * and where a screenshot counts its pixels from. A placement comes out of Preferences through
 * PlacementMemory::Recall, which leaves out values of the wrong kind, and goes on to FitToScreen,
 * which shrinks, moves or rejects what it is given. Both report through warnings, which the tests
 * take after the call that caused them.
 */
#include "engine/platform/host/PlacementMemory.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/platform/window/Display.h"
#include "engine/platform/window/WindowPlacement.h"
#include "support/EngineTest.h"
#include "support/Offscreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(DisplayTest, ThePictureKeepsASupportedShape) {
    EXPECT_EQ(Display::FitPicture({540, 960}), Vec2i(540, 960));
    // Too wide a window costs width, 1080 * 3 / 4 = 810, and too tall a one costs height, 300 * 7
    // / 3 = 700.
    EXPECT_EQ(Display::FitPicture({1920, 1080}), Vec2i(810, 1080));
    EXPECT_EQ(Display::FitPicture({300, 1000}), Vec2i(300, 700));
    EXPECT_EQ(Display::FitPicture({0, 0}), Vec2i(1, 1));
}

TEST(ScreenshotTest, CountsPixelsFromTheBottomLeft) {
    const Color red{1, 0, 0};
    const Screenshot shot = Testing::DrawOffscreen({5, 7}, [&] {
        // The far corner is exclusive, so x = 1 is painted and x = 2 is not. Row 6 is the top one
        // of seven and would be red if rows counted downwards.
        Gpu::SetScissor(PixelRect{{0, 0}, {2, 1}});
        Gpu::Clear(red);
    });

    EXPECT_EQ(shot.GetPixel({1, 0}), red);
    EXPECT_EQ(shot.GetPixel({2, 0}), Color::Black);
    EXPECT_EQ(shot.GetPixel({1, 6}), Color::Black);
}

using WindowPlacementTest = Testing::EngineTest;

TEST_F(WindowPlacementTest, AKeptPlacementIsMadeToFitTheScreen) {
    using ::testing::HasSubstr;
    // A screen of 1920 x 1050 that starts 30 below the desktop's top, under a panel.
    const DesktopArea screen{{0, 30}, {1920, 1050}};
    struct Case {
        WindowPlacement kept;
        WindowPlacement fitted;
        const char* logged;
    };
    // 4000 x 9000 scales by 1050 / 9000 to a width of 466.67, cut to 466. The position 1800, -200
    // moves to 1920 - 540 = 1380 and to the screen's own start at 30. A size that cannot be takes
    // its position with it.
    const Case cases[] = {
        {{{540, 960}, Vec2i{100, 60}}, {{540, 960}, Vec2i{100, 60}}, nullptr},
        {{{540, 960}, std::nullopt, true}, {{540, 960}, std::nullopt, true}, nullptr},
        {{{0, 0}}, {{0, 0}}, nullptr},
        {{{4000, 9000}}, {{466, 1050}}, "larger than the screen's 1920x1050; it shrinks to 466x1050"},
        {{{540, 960}, Vec2i{1800, -200}}, {{540, 960}, Vec2i{1380, 30}}, "would stand off the screen"},
        {{{-540, 960}, Vec2i{100, 60}}, {{0, 0}}, "size of -540x960 cannot be"},
        {{{540, 0}}, {{0, 0}}, "cannot be"},
        {{{0, 0}, Vec2i{99999, 99999}}, {{0, 0}}, "came without a size"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(FitToScreen(each.kept, screen), each.fitted) << each.kept.size.x << "x" << each.kept.size.y;
        const std::vector<std::string> warnings = TakeWarnings();
        if (each.logged)
            EXPECT_THAT(warnings, ElementsAre(HasSubstr(each.logged)));
        else
            EXPECT_THAT(warnings, IsEmpty());
    }
}

TEST_F(WindowPlacementTest, AKeptValueThatIsNotAWholeNumberIsLeftOut) {
    using ::testing::HasSubstr;
    Preferences& preferences = System<Preferences>();
    preferences.SetString("window.width", "wide");
    preferences.SetInt("window.height", 960);
    preferences.SetInt("window.x", 99999);
    preferences.SetInt("window.y", 99999);
    preferences.SetFloat("window.fullscreen", 0.5f);

    const std::optional<WindowPlacement> kept = PlacementMemory::Recall();
    ASSERT_TRUE(kept);
    // The unreadable width costs the good height too, as half a size is no size. The position
    // stays as it was kept, since Recall is given no screen to fit it to.
    EXPECT_EQ(*kept, (WindowPlacement{{0, 0}, Vec2i{99999, 99999}, false}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("window.width is not a whole number"),
                                            HasSubstr("window.fullscreen is not a whole number")));
    EXPECT_EQ(FitToScreen(*kept, {{0, 0}, {1920, 1080}}), WindowPlacement{});
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("without a size")));
}

} // namespace
} // namespace Engine
