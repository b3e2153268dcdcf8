/*
 * Draws short lists into a picture of 100 x 100 and compares chosen pixels, counted from the
 * bottom left. The fixture owns one DrawList2D: a test adds shapes to it, and ExpectPixels
 * renders, compares and resets it, so that one test can draw several pictures in turn. Whatever is
 * to be read from the list itself, such as its batches, must be read before ExpectPixels. The
 * later tests also work on the atlas that Renderer2D keeps, which outlives the pictures and
 * changes as frames step.
 */
#include "engine/render/draw2d/DrawList2D.h"

#include "engine/assets/AssetFiles.h"
#include "engine/render/draw2d/Renderer2D.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/Offscreen.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
const Rect Whole{{0, 0}, {100, 100}};

class DrawList2DTest : public Testing::EngineTest {
protected:
    // The list is as large as the picture, so one unit is one pixel.
    DrawList2DTest() { list.Reset(Whole.max); }

    /// Draws the list on black, checks those pixels, and empties it.
    void ExpectPixels(std::initializer_list<std::pair<Vec2i, Color>> pixels) {
        const Screenshot shot = Testing::DrawOffscreen(Whole.max, [&] { list.Render(); });
        for (const auto& [at, expected] : pixels) {
            // The distance is taken over the three colour channels together and leaves alpha out.
            // Being off by 0.02 in each gives about 0.035 and passes.
            const Color error = shot.GetPixel(at) - expected;
            EXPECT_LT(glm::length(Vec3(error.r, error.g, error.b)), 0.05f)
                << at.x << "," << at.y << " is " << shot.GetPixel(at).ToHex();
        }
        // This also puts the brush back: the cut-out below is drawn at full strength after a box
        // with a half transparent tint.
        list.Reset(Whole.max);
    }

    static Owned<Sprite> MakeSprite(std::string_view shapes, std::string_view attributes = "") {
        return Sprite::FromSvg(fmt::format("<svg viewBox='0 0 30 30' {}>{}</svg>", attributes, shapes), "test.svg");
    }

    DrawList2D list;
};

TEST_F(DrawList2DTest, ClipsNestUnderRotationAndMirroring) {
    // The clip becomes a square of side 60 standing on its corner, which reaches 30 * 1.414 = 42
    // from the centre. 12,50 lies 38 away and is inside; 75,75 lies 25 + 25 = 50 away along the
    // axes and is outside.
    list.SetTransform(Affine2::From({50, 50}, 45, {-2, 2}));
    list.PushClip({{-15, -15}, {15, 15}});
    // The clip stays where the transform put it when it was pushed, so the rectangles can go back
    // to plain coordinates.
    list.SetTransform({});
    list.AddRect(Whole, Red);
    list.PushClip({{50, 0}, {100, 100}});
    list.AddRect(Whole, Green);
    list.PopClip();
    list.PopClip();
    list.AddRect({{0, 0}, {5, 5}}, Blue);
    ExpectPixels({{{12, 50}, Red}, {{88, 50}, Green}, {{75, 75}, Color::Black}, {{2, 2}, Blue}});
}

TEST_F(DrawList2DTest, FillsShowTheirShare) {
    // The fill runs clockwise from the top, and 0.625 of a turn is 225 degrees, which ends at the
    // bottom left corner. 25,15 stands at about 215 degrees and is filled, 15,25 at about 235 and
    // is not.
    list.SetBrush({.fill = {FillMethod::Radial, 0.625f}});
    list.AddRect(Whole, Red);
    ExpectPixels({{{55, 90}, Red}, {{50, 10}, Red}, {{25, 15}, Red}, {{15, 25}, Color::Black}});

    // The last flag turns the direction round: the quarter now lies left of the top, and the
    // vertical tenth hangs from the upper edge, between 88 and 91.
    list.SetBrush({.fill = {FillMethod::Radial, 0.25f, true}});
    list.AddRect(Whole, Red);
    list.SetBrush({.fill = {FillMethod::Vertical, 0.1f, true}});
    list.AddRect(Whole, Green);
    ExpectPixels({{{25, 75}, Red}, {{75, 88}, Color::Black}, {{25, 25}, Color::Black}, {{75, 91}, Green}});
}

TEST_F(DrawList2DTest, BrushesGradeGreyAndAdd) {
    // At 90 degrees the gradient climbs from bottom to top. Below the first key, at 0.15, its red
    // holds; 0.75 is halfway from green to blue.
    const Gradient2D::Key keys[] = {{0.2f, Red}, {0.5f, Green}, {1, Blue}};
    const Gradient2D gradient(keys, 90);
    list.SetBrush({.gradient = &gradient});
    list.AddRect(Whole);
    list.SetBrush({.additive = true});
    list.AddRect({{0, 0}, {10, 10}}, Green);
    // SetBrush replaces the whole brush. Were the additive flag to survive, the grey would be
    // added to the red beneath it.
    list.SetBrush({.greyscale = 1});
    list.AddRect({{90, 0}, {100, 10}}, Red);
    ExpectPixels({{{50, 15}, Red},
                  {{50, 50}, Green},
                  {{50, 75}, {0, 0.5f, 0.5f}},
                  {{5, 5}, {1, 1, 0}},
                  {{95, 5}, {0.3f, 0.3f, 0.3f}}});
}

TEST_F(DrawList2DTest, ABoxFadesAsOnePieceAndACutOutLeavesItsHole) {
    list.SetBrush({.tint = Color::White.WithAlpha(0.5f)});
    // Half of a colour over black is 0.5 of it. If border and face were blended one after the
    // other, the border at 2,50 would also show 0.25 of the red face.
    list.AddBox(Whole, {30, Red, Red, 5, Green, 10, Blue});
    ExpectPixels({{{50, 50}, Red * 0.5f}, {{2, 50}, Green * 0.5f}, {{50, 10}, Blue * 0.5f}, {{3, 3}, Color::Black}});

    // The hole runs past the right edge, so 99,70 is open. 42,42 is within its rectangle but
    // beyond the rounded corner, 25 from that corner's centre at 60,60 where the radius is 20.
    list.AddCutOut(Whole, {{40, 40}, {140, 90}}, 20, Red);
    ExpectPixels({{{10, 10}, Red}, {{42, 42}, Red}, {{70, 70}, Color::Black}, {{99, 70}, Color::Black}});
}

TEST_F(DrawList2DTest, SpritesKeepTheirBordersAndEdgesAndTakeNothingFromNeighbours) {
    // Borders keep their drawn size while the middle stretches. The second number is the top
    // border: with 8 there instead of 12, the point 13 below the top would come from row 8.8 of
    // the drawing, which is red, not green.
    const Owned<Sprite> frame = MakeSprite(
        "<path d='M0 0h30v30H0z' fill='#f00'/><path d='M5 10h20v15H5z' fill='#0f0'/>", "data-border='8 12 8 8'");
    const Owned<Sprite> disc = MakeSprite("<circle cx='15' cy='15' r='7' fill='#fff'/>");
    list.AddSlicedSprite(*frame, Whole);
    list.AddRect({{30, 30}, {70, 70}});
    // The disc lies off the pixel grid on white, so a dark fringe at its edge, or colour taken
    // from the frame beside it in the atlas, would show at 59,50 or 30,50.
    list.AddSprite(*disc, {{30.3f, 30.3f}, {70.3f, 70.3f}});
    ExpectPixels({{{0, 0}, Red},
                  {{99, 99}, Red},
                  {{7, 50}, Green},
                  {{50, 92}, Red},
                  {{50, 87}, Green},
                  {{59, 50}, Color::White},
                  {{30, 50}, Color::White}});
}

TEST_F(DrawList2DTest, DrawsPngsAndForeignTexturesTheRightWayUp) {
    // The first row is the bottom one, so red must come out below blue by both routes.
    const std::uint8_t redUnderBlue[] = {255, 0, 0, 255, 0, 0, 255, 255};
    Screenshot({1, 2}, redUnderBlue).SavePng(GetDataFolder() / "flag.png");
    AssetFiles::MountFolder(GetDataFolder());
    const Owned<Sprite> png = Sprite::FromPng(AssetFiles::Read("flag.png"));
    EXPECT_FALSE(Sprite::FromPng("not a picture"));

    // Creating a texture needs a GL context, so the window has to exist first. The texture itself
    // must live until ExpectPixels has drawn it.
    Testing::GetOffscreenWindow();
    Texture texture;
    texture.Create({1, 2}, {}, redUnderBlue);
    list.AddSprite(*png, {{0, 0}, {50, 100}});
    list.AddTexture(texture.GetName(), {{50, 0}, {100, 100}});
    ExpectPixels({{{25, 5}, Red}, {{25, 95}, Blue}, {{75, 5}, Red}, {{75, 95}, Blue}});
}

TEST_F(DrawList2DTest, AMaskInAnSvgHoldsForTheNextShapeOnly) {
    // The first mask leaves the left half of the red square, and the blue strip after it spans the
    // full width again. The last mask has no shape to follow it and changes nothing. The sprite is
    // a temporary, gone before the list is rendered.
    list.AddSprite(*MakeSprite("<g data-mask='true'><path d='M0 0h15v30H0z'/></g><path d='M0 0h30v30H0z' fill='#f00'/>"
                               "<path d='M0 0h30v5H0z' fill='#00f'/><g data-mask='true'><path d='M0 0h30v30H0z'/></g>"),
                   Whole);
    ExpectPixels({{{25, 50}, Red}, {{75, 50}, Color::Black}, {{75, 95}, Blue}});
}

TEST_F(DrawList2DTest, AnSvgThatWouldComeOutWrongIsRefusedWithItsLine) {
    EXPECT_THAT([] { MakeSprite("\n<text>Hi</text>"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("test.svg:2")));
    EXPECT_THROW(MakeSprite("<g>"), AssetError);
    EXPECT_THROW(MakeSprite("", "data-border='20'"), AssetError);
}

TEST_F(DrawList2DTest, LettersAndPicturesBesideThemShareACall) {
    const Owned<Sprite> red = MakeSprite("<path d='M0 0h30v30H0z' fill='#f00'/>");
    const Owned<Sprite> white = MakeSprite("<path d='M0 0h30v15H0z' fill='#fff'/>");
    list.AddSprite(*white, {{0, 0}, {50, 50}}, Green);
    list.AddSprite(*red, {{50, 0}, {100, 50}});
    list.AddRect({{0, 60}, {10, 70}}, Blue);
    list.AddSprite(*white, {{50, 50}, {100, 100}});
    // White shapes and coloured ones lie on different atlas pages, as coverage and as colour, yet
    // all four shapes must fit in one batch.
    EXPECT_EQ(list.GetGeometry().batches.size(), 1u);
    ExpectPixels({{{25, 40}, Green},
                  {{25, 10}, Color::Black},
                  {{75, 25}, Red},
                  {{5, 65}, Blue},
                  {{75, 90}, Color::White},
                  {{75, 60}, Color::Black}});

    // A solid shape takes the white of whichever page its call has.
    list.AddSprite(*white, {{50, 50}, {100, 100}});
    list.AddRect({{0, 60}, {10, 70}}, Blue);
    EXPECT_EQ(list.GetGeometry().batches.size(), 1u);
    ExpectPixels({{{5, 65}, Blue}, {{75, 90}, Color::White}});
}

TEST_F(DrawList2DTest, APageGrowsAsItFillsAndKeepsWhatItHeld) {
    const Owned<Sprite> red = MakeSprite("<path d='M0 0h30v30H0z' fill='#f00'/>");
    const Owned<Sprite> green = MakeSprite("<path d='M0 0h30v30H0z' fill='#0f0'/>");
    list.AddSprite(*red, {{0, 0}, {50, 100}});
    ExpectPixels({{{25, 50}, Red}});

    // The first picture has been drawn from the page while it was small. This one forces the page
    // to grow, and the red square must still be found on it afterwards.
    System<Renderer2D>().GetAtlas().Add({.item = 1}, Bitmap({400, 500}, Pixel(0, 0, 255, 255)));
    list.AddSprite(*red, {{0, 0}, {50, 100}});
    list.AddSprite(*green, {{50, 0}, {100, 100}});
    ExpectPixels({{{25, 50}, Red}, {{75, 50}, Green}});
}

TEST_F(DrawList2DTest, TheAtlasShedsOldPicturesButNotOnEveryFrame) {
    Atlas& atlas = System<Renderer2D>().GetAtlas();
    const Owned<Sprite> square = MakeSprite("<path d='M0 0h30v30H0z' fill='#f00'/>");
    const Bitmap large(Vec2i(1030), Pixel(0, 0, 255, 255));
    const auto drawCrowdedFrame = [&] {
        for (std::uint32_t item = 0; item < 9; ++item)
            atlas.Add({.item = item}, large);
        list.AddSprite(*square, Whole);
        ExpectPixels({{{50, 50}, Red}});
        Step();
    };
    drawCrowdedFrame();
    EXPECT_EQ(atlas.GetPageCount(), 0u);
    // The same load is back in the very next frame and now stays. Shedding it again would mean
    // rasterising everything anew in each crowded frame.
    drawCrowdedFrame();
    EXPECT_EQ(atlas.GetPageCount(), 10u) << "nine large pictures, and a page for the square";

    AddAssetFile("scenes/Next.xml", "<Scene/>");
    Await(Scenes::Load("Next").done);
    EXPECT_EQ(atlas.GetPageCount(), 0u) << "a new scene starts with an empty atlas";
    list.AddSprite(*square, Whole);
    ExpectPixels({{{50, 50}, Red}});
}

TEST_F(DrawList2DTest, ALargePictureThatGoesTakesOnlyItsOwnPage) {
    Atlas& atlas = System<Renderer2D>().GetAtlas();
    const Owned<Sprite> square = MakeSprite("<path d='M0 0h30v30H0z' fill='#f00'/>");
    atlas.Add({.item = 1}, Bitmap(Vec2i(600), Pixel(0, 0, 255, 255)));
    atlas.Add({.item = 2}, Bitmap(Vec2i(8), Pixel(0, 255, 0, 255)));
    list.AddSprite(*square, Whole);
    ExpectPixels({{{50, 50}, Red}});

    for (int frame = 0; frame < 150; ++frame) {
        // Looking a picture up counts as using it, which keeps the second one alive while the
        // first goes unseen.
        atlas.Find({.item = 2});
        Step();
    }
    // The large picture was added first, so its page is the first to go. Were that taken for a
    // lost context, the whole atlas would be emptied and the second picture would be missing too.
    EXPECT_FALSE(System<Renderer2D>().GetAtlas().Find({.item = 1})) << "unseen for long enough";
    EXPECT_TRUE(System<Renderer2D>().GetAtlas().Find({.item = 2})) << "the first page going is no lost context";
    list.AddSprite(*square, Whole);
    ExpectPixels({{{50, 50}, Red}});
}

} // namespace
} // namespace Engine
