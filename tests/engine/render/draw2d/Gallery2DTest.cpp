/*
 * Paints one crowded screen of boxes, text, sprites, gradients, clips and cut-outs, and holds the
 * number of draw calls it takes to a limit. Paint resets the list, sets a scale and calls the
 * painting methods from back to front; they share the list, and with it the current brush,
 * transform and clip, so each puts back what the next one relies on. The test does this at two
 * sizes and keeps a screenshot of both for the eye.
 */
#include "engine/render/draw2d/DrawList2D.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"
#include "support/Offscreen.h"

namespace Engine {
namespace {

// Text that is no colour throws at value(), so a mistyped one fails the test instead of drawing
// something else.
Color Hex(std::string_view text) {
    return Color::FromHex(text).value();
}

Rect At(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

/// A screenful of everything that can be drawn flat, 1080 x 1920 units, to be looked at as well as counted.
class Gallery2D : public Testing::EngineTest {
protected:
    void Paint(Vec2 pixels) {
        list.Reset(pixels);
        // Width alone sets the scale: 540 / 1080 = 0.5, at which the 1920 units of height fill 960
        // pixels. A size of another shape would be cut off or leave a gap.
        list.SetTransform(Affine2::From({}, 0, Vec2(pixels.x / 1080)));
        // Two units beyond the screen on each side, so that the edges of the box stay out of
        // sight.
        list.AddBox(At(-2, -2, 1084, 1924), {.top = Hex("#4a7be8"), .bottom = Hex("#31288a")});
        PaintPanel();
        PaintButtons();
        PaintPictures();
        // This comes last because it leaves its own transform on the list.
        PaintTiltedCard();
    }

    void PaintPanel() {
        list.AddBox(At(50, 1340, 980, 420),
                    {48, Hex("#ffffff"), Hex("#dfe8ff"), 6, ink, 16, Hex("#a9b8e8"), 0, Hex("#0007"), {0, -16}, 24});
        // Polish and Cyrillic letters in one heading make the text fall back to another font where
        // the heading font lacks them.
        Heading("<size=70%><color=#FEE208>UNLOCKED:</color></size> AVATAR Łódź Игра", At(50, 1780, 980, 110), 76);
        Write("Swing when the ball is <b>inside the ring</b> for a <i>perfect</i> hit and win 25<sprite=1>, "
              "<color=#FF7A00>120<sprite=0></color> and a place: 2<sub>/4</sub>.<br>Read our "
              "<link=terms><style=link>Terms of Service</style></link>. <size=30>The smallest print there is.",
              At(90, 1380, 900, 350), {.size = 44}, {ink});
    }

    void PaintButtons() {
        BoxStyle style{36, Hex("#9cf04a"), Hex("#3fbf1f"), 5, ink, 14, Hex("#26891a"), 0.35f, Hex("#0005"), {0, -8}, 6};
        // The style is captured by reference, so the change of radius further down reaches the
        // buttons made after it.
        const auto button = [&](const Rect& rect, std::string_view text) {
            list.AddBox(rect, style);
            Heading(text, {rect.min + Vec2(24, 18), rect.max - Vec2(24, 4)}, 60);
        };
        button(At(50, 1150, 310, 140), "<sprite=10>FREE");
        // A brush holds for the box and its text alike, and for whatever follows until it is
        // replaced.
        list.SetBrush({.greyscale = 1});
        button(At(385, 1150, 310, 140), "150 <sprite=9>");
        list.SetBrush({.tint = Color::White.WithAlpha(0.5f)});
        button(At(720, 1150, 310, 140), "FADING AWAY");
        list.SetBrush({});
        style.radius = 999;
        button(At(50, 980, 640, 140), "<sprite=11>New Offers In 03:12:45");
        button(At(720, 980, 140, 140), "8");
        // A clear box 140 wide with a radius of 70 leaves just its border, a ring, of which 0.7 of
        // a turn is shown.
        list.SetBrush({.fill = {FillMethod::Radial, 0.7f}});
        list.AddBox(At(890, 980, 140, 140), {70, Color::Clear, Color::Clear, 22, Hex("#fee208")});
        list.SetBrush({});
    }

    void PaintPictures() {
        // exchange hands out the present x and moves it on by 124, a picture of 120 and a gap of
        // 4. Eight of them end at 44 + 7 * 124 + 120 = 1032.
        float x = 44;
        for (const char* name : {"currency/gold", "currency/gem", "currency/ticket", "currency/trophy", "currency/xp",
                                 "currency/league_points", "symbols/ad", "symbols/clock"})
            list.AddSprite(Assets::Get<Sprite>(name), At(std::exchange(x, x + 124), 830, 120, 120));
        x = 44;
        for (const char* name : {"noto:trophy", "noto:fire", "noto:thumbs-up", "noto:treasure-chest", "noto:ghost",
                                 "noto:partying-face", "noto:night-with-stars", "game-icons:crown"})
            list.AddSprite(Assets::Get<Sprite>(name), At(std::exchange(x, x + 124), 690, 120, 120));

        const Gradient2D::Key keys[] = {{0, Hex("#f44")}, {0.3f, Hex("#fe2")}, {0.6f, Hex("#3e6")}, {1, Hex("#c5f")}};
        const Gradient2D rainbow(keys, 0);
        list.AddBox(At(50, 600, 980, 60), {30, ink, ink});
        list.SetBrush({.gradient = &rainbow, .fill = {.amount = 0.85f}});
        // Inset by 6 all round from the dark bar: 980 - 12 = 968 wide, 60 - 12 = 48 high, and a
        // radius of 30 - 6 = 24 keeps the two outlines parallel.
        list.AddBox(At(56, 606, 968, 48), {.radius = 24});
        list.SetBrush({.gradient = &rainbow});
        Heading("PERFECT!", At(540, 380, 500, 180), 170);
        // The brush points to the gradient, which ends with this method, so it must be cleared
        // before returning.
        list.SetBrush({});
        Write("A name that is much too long to fit", At(560, 300, 460, 60), {.wrap = false, .ellipsis = true}, {});
        list.AddCutOut(At(560, 60, 460, 200), At(700, 100, 180, 120), 40, Hex("#000b"), 10);
    }

    void PaintTiltedCard() {
        // The card's own shift and turn are multiplied in on the right, so they apply before the
        // screen's scale and are given in the same units as everything else.
        list.SetTransform(list.GetTransform() * Affine2::From({280, 310}, 12));
        const Rect card = At(-200, -210, 400, 420);
        list.AddBox(card, {50, Hex("#ff9a1f"), Hex("#e8461f"), 0, {}, 0, {}, 0, Hex("#ffe65c"), {}, 30});
        // Pushed after the box, so that it cuts the pattern and the heading, which is 800 wide on
        // a card of 400, to the card's round corners.
        list.PushClip(card, 50);
        list.AddTiledSprite(Assets::Get<Sprite>("game-icons:crown"), card, Hex("#fff4"), 0.2f, {30, 30});
        Heading("CLIPPED AND TILTED", At(-400, -60, 800, 120), 80);
        list.PopClip();
    }

    void Heading(std::string_view text, const Rect& box, float size) {
        // Without wrapping, a heading too wide for its box shrinks instead, down to 30.
        Write(text, box, {.font = &Assets::Get<Font>("heading"), .size = size, .minSize = 30, .wrap = false},
              {{}, 0.08f, ink, {0, -0.07f}, ink});
    }

    void Write(std::string_view text, const Rect& box, const TextFormat& format, const TextPaint& paint) {
        TextLayout layout;
        layout.Build(text, format, box);
        list.AddText(layout, paint);
    }

    const Color ink = Hex("#2a1a4a");
    DrawList2D list;
};

TEST_F(Gallery2D, TakesAHandfulOfDraws) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(1080, 1920)}) {
        Paint(size);
        // The counter runs on across pictures, so the draws of one are the difference.
        const std::int64_t before = Gpu::GetCounters().draws;
        const Screenshot shot = Testing::DrawOffscreen(size, [&] { list.Render(); });
        // On the larger screen its letters and icons fill two pages, between which the drawing goes back and forth.
        EXPECT_LE(Gpu::GetCounters().draws - before, size.x > Atlas::SharedPageSide ? 10 : 6) << size.x;
        Testing::KeepScreenshot(shot, fmt::format("flat-gallery-{}", size.x));
    }
}

} // namespace
} // namespace Engine
