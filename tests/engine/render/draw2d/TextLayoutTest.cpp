/*
 * Checks how marked-up text becomes placed glyphs, sprites, links and carets. RichText strips the
 * tags, TextLayout::Build places the text in a box, and the tests read the result back. Widths are
 * mostly compared with one another, so that few expectations depend on the font's exact measures.
 * The numbers that remain rest on the default size of 40, and y grows upwards.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/sprites/Sprite.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using TextLayoutTest = Testing::EngineTest;

TextLayout Lay(std::string_view text, Vec2 box, const TextFormat& format = {}) {
    TextLayout layout;
    layout.Build(text, format, {{0, 0}, box});
    return layout;
}

float WidthOf(std::string_view text, const TextFormat& format = {}) {
    return TextLayout::Measure(text, format).x;
}

TEST_F(TextLayoutTest, StripsItsOwnTagsAndLeavesOtherBracketsAlone) {
    // A known tag goes even when it closes nothing, but one with a value that cannot be used, such
    // as the colour plaid or sprite 77, stays as text, as does a tag of an unknown name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<size=70%><color=#FEE208>UNLOCKED:</color></size><br>Gear", "UNLOCKED:\nGear"},
        {"2<sub>/4", "2/4"},
        {"<sprite=10>GET<sprite name=\"gem\"></color>", "GET"},
        {"<link=\"https://a.invalid/?b=c\"><style=link>Terms", "Terms"},
        {"1 < 2 <b>> <3 <wave> <> <", "1 < 2 > <3 <wave> <> <"},
        {"<color=plaid><size=big><sprite=77>", "<color=plaid><size=big><sprite=77>"},
        {"<noparse><b>Bo</noparse><b>!", "<b>Bo!"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(RichText::StripTags(text), plain);
}

TEST_F(TextLayoutTest, TagsNestMayCloseInAnyOrderAndMayStayOpen) {
    // The inner closing tag ends just the white, so d is red again, and closing the size brings it
    // from 20 back to 40. The red and the subscript stay open to the end.
    const TextLayout layout = Lay("a<color=#f00><size=50%>b<color=white>c</color></size>d<sub>e<sprite=9>", {});
    const auto glyphs = layout.GetGlyphs();
    ASSERT_EQ(glyphs.size(), 5u);
    const Color red{1, 0, 0};
    // No tag set a colour here, which leaves it to the paint that the text is drawn with.
    EXPECT_EQ(glyphs[0].color, std::nullopt);
    EXPECT_EQ(glyphs[1].size, 20);
    EXPECT_EQ(glyphs[2].color, Color::White);
    EXPECT_EQ(glyphs[3].color, red);
    EXPECT_EQ(glyphs[3].size, 40);
    EXPECT_LT(glyphs[4].origin.y, glyphs[3].origin.y);
    ASSERT_EQ(layout.GetSprites().size(), 1u);
    EXPECT_EQ(layout.GetSprites()[0].sprite->GetAssetName(), "currency/gem");
}

TEST_F(TextLayoutTest, KernsAndFallsBackForMissingLetters) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    // The lone byte FF is not valid UTF-8 and still yields a glyph. The Cyrillic letter must come
    // from another face, and glyph 0 would be the box for a missing letter.
    const TextLayout layout = Lay("AЖ\xff", {}, {.font = &Assets::Get<Font>("heading")});
    ASSERT_EQ(layout.GetGlyphs().size(), 3u);
    EXPECT_NE(layout.GetGlyphs()[1].face, layout.GetGlyphs()[0].face);
    EXPECT_NE(layout.GetGlyphs()[1].index, 0u);
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndFitsTheSizeItAskedFor) {
    const std::string text = "return the ball";
    const Vec2 preferred = TextLayout::Measure(text, {});
    EXPECT_EQ(Lay(text, preferred).GetLineCount(), 1);

    // One unit too narrow moves the last word down, and the space before it no longer counts
    // towards the width. Vertically the text is centred: 500 / 2 = 250.
    const TextLayout wrapped = Lay(text, {preferred.x - 1, 500}, {.align = TextAlign::Right});
    EXPECT_EQ(wrapped.GetLineCount(), 2);
    EXPECT_NEAR(wrapped.GetBounds().GetSize().x, WidthOf("return the"), 1);
    EXPECT_NEAR(wrapped.GetBounds().max.x, preferred.x - 1, 0.01);
    EXPECT_NEAR(wrapped.GetBounds().GetCenter().y, 250, 0.01);

    // Narrower than a letter, the box still takes one on each line.
    EXPECT_EQ(Lay("ball", {1, 1}).GetLineCount(), 4);
    EXPECT_EQ(Lay("a\n\nb", {}).GetLineCount(), 3);
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordAndThenCuts) {
    const float width = WidthOf("Challenges");
    // Three quarters of the width needs three quarters of the size, 40 * 0.75 = 30, which is above
    // the minimum.
    const TextLayout shrunk = Lay("Challenges", {width * 0.75f, 500}, {.minSize = 20});
    EXPECT_EQ(shrunk.GetLineCount(), 1);
    EXPECT_NEAR(shrunk.GetFontSize(), 30, 0.3);

    // Half the width would need size 20, below the minimum of 24, so the text stays at 24 and is
    // cut. The ellipsis has to fit within the width too.
    const TextLayout cut = Lay("Challenges for all", {width / 2, 30}, {.minSize = 24, .ellipsis = true});
    EXPECT_EQ(cut.GetFontSize(), 24);
    EXPECT_EQ(cut.GetLineCount(), 1);
    EXPECT_LE(cut.GetBounds().GetSize().x, width / 2);
    EXPECT_EQ(cut.GetGlyphs().back().index, Lay("…", {}).GetGlyphs().front().index);
}

TEST_F(TextLayoutTest, ALinkIsHitOnEachOfItsLines) {
    const TextLayout layout = Lay("See <link=terms>our<br>terms</link> now", {600, 200});
    ASSERT_EQ(layout.GetLinks().size(), 2u);
    const auto linkAt = [&](std::size_t glyph) {
        const PlacedLink* link = layout.FindLink(layout.GetGlyphs()[glyph].origin + 5.0f);
        return link ? link->id : "";
    };
    // Spaces and breaks have no glyphs: 0 to 2 are See, 3 to 5 our, 6 to 10 terms, and 11 begins
    // now. The break splits the link in two parts with one id.
    EXPECT_THAT((std::vector{linkAt(2), linkAt(3), linkAt(10), linkAt(11)}),
                testing::ElementsAre("", "terms", "terms", ""));
}

TEST_F(TextLayoutTest, CaretsStandBetweenWholeLetters) {
    const TextLayout layout = Lay("é<b>\nfi", {600, 200}, {.richText = false});
    // Offsets are bytes. The first letter takes two, so 1 is inside it and left out; the break is
    // at 5, and 7 stands between f and i even if the font joins them.
    for (std::size_t offset : {0, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(layout.FindCaret(layout.GetCaret(offset).GetCenter()), offset);
    // Far above and to the right is the end of the first line, before its break.
    EXPECT_EQ(layout.FindCaret({9999, 9999}), 5u);
    EXPECT_GT(Lay("", {600, 200}).GetCaret(0).GetSize().y, 0);
}

} // namespace
} // namespace Engine
