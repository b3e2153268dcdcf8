#include "engine/platform/window/Display.h"
#include "support/Offscreen.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DisplayTest, ThePictureKeepsASupportedShape) {
    EXPECT_EQ(Display::FitPicture({540, 960}), Vec2i(540, 960));
    EXPECT_EQ(Display::FitPicture({1920, 1080}), Vec2i(810, 1080));
    EXPECT_EQ(Display::FitPicture({300, 1000}), Vec2i(300, 700));
    EXPECT_EQ(Display::FitPicture({0, 0}), Vec2i(1, 1));
}

TEST(ScreenshotTest, CountsPixelsFromTheBottomLeft) {
    const Color red{1, 0, 0};
    const Screenshot shot = Testing::DrawOffscreen({5, 7}, [&] {
        Gpu::SetScissor(PixelRect{{0, 0}, {2, 1}});
        Gpu::Clear(red);
    });

    EXPECT_EQ(shot.GetPixel({1, 0}), red);
    EXPECT_EQ(shot.GetPixel({2, 0}), Color::Black);
    EXPECT_EQ(shot.GetPixel({1, 6}), Color::Black);
}

} // namespace
} // namespace Engine
