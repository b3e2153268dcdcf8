/*
 * Checks the small helpers for numbers, names, dates, random picks and asset files, with inputs
 * chosen at their edges. The helpers are called statically, and what they report is read back
 * through TakeErrors, which the tests match against the exact errors expected.
 */
#include "app/meta/DateTimeExtensions.h"
#include "app/meta/NumberUtils.h"
#include "app/meta/RandomExtensions.h"
#include "app/meta/RandomNameGenerator.h"
#include "app/meta/StreamingAssetReader.h"
#include "app/meta/StringUtils.h"
#include "support/EngineTest.h"

namespace {

using MetaTest = Testing::EngineTest;

TEST_F(MetaTest, NumbersAreAbbreviated) {
    struct Case {
        float number;
        const char* whole;
        const char* real;
    };
    // The int overload sees 999.6 cut to 999, while the float one rounds it to 1000. The suffix is
    // chosen before rounding: 999,999 is still in thousands, and 999.999 then rounds to 1000.0K,
    // not 1.0M.
    for (const auto& [number, whole, real] : std::initializer_list<Case>{{-1500, "-1500", "-1500"},
                                                                         {999.6f, "999", "1000"},
                                                                         {1000, "1.0K", "1K"},
                                                                         {1250, "1.3K", "1.3K"},
                                                                         {999'999, "1000.0K", "1000K"},
                                                                         {2'000'000, "2.0M", "2M"}}) {
        EXPECT_EQ(NumberUtils::FormatNumber(static_cast<int>(number)), whole);
        EXPECT_EQ(NumberUtils::FormatNumber(number), real);
    }
    // Unclamped, 2 runs past the range: 10 + 2 * 10 = 30. The upper clamp stops that at 20, and
    // the lower one lifts -1 from 0 to 10.
    EXPECT_EQ(NumberUtils::Remap(2, 0, 1, 10, 20), 30);
    EXPECT_EQ(NumberUtils::Remap(2, 0, 1, 10, 20, {.out2Clamped = true}), 20);
    EXPECT_EQ(NumberUtils::Remap(-1, 0, 1, 10, 20, {.in1Clamped = true}), 10);
}

TEST_F(MetaTest, NamesChangeCase) {
    // Here each capital starts a word, while the next helper splits just where a capital follows a
    // small letter.
    EXPECT_EQ(StringUtils::PascalCaseToSnakeCase("PlayerXPUp"), "player_x_p_up");
    EXPECT_EQ(StringUtils::CamelCaseToUnderlined("playerXPUp"), "player_xpup");
    EXPECT_EQ(StringUtils::SpacedToCamelCase(" Hello  big \t WORLD "), "HelloBigWorld");
    EXPECT_EQ(StringUtils::SpacedToCamelCase("  "), "");
}

TEST_F(MetaTest, SeededPicksRepeatAndSkipWeightsOfZero) {
    SubtractiveRandom random{5};
    const std::array weights{0, 3, 0, 1};
    std::set<int> picked;
    for (int i = 0; i < 50; ++i)
        picked.insert(*RandomExtensions::GetRandomWithWeightFunction(weights, std::identity{}, random));
    // The set holds the weights' values, not their indexes: the elements weighing 3 and 1, in
    // sorted order.
    EXPECT_THAT(picked, ::testing::ElementsAre(1, 3));
    EXPECT_EQ(RandomExtensions::GetRandomWithWeightFunction(std::array{0, 0}, std::identity{}, random), nullptr);

    const auto names = RandomNameGenerator::GenerateRandomNicknames(20, 7);
    EXPECT_EQ(names, RandomNameGenerator::GenerateRandomNicknames(20, 7));
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 20U);
    // Too many distinct names give an empty list and one error, not a shorter list.
    EXPECT_TRUE(RandomNameGenerator::GenerateRandomNicknames(10'000, 7).empty());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(MetaTest, BadInputIsReported) {
    // The fraction is cut towards zero: rounding down would give -2.
    EXPECT_EQ(DateTimeExtensions::ToUnixTimestamp(DateTimeExtensions::FromUnixTimestamp(-1.9)), -1);
    EXPECT_THROW(DateTimeExtensions::FromUnixTimestamp(1e19), std::out_of_range);

    EXPECT_EQ(StreamingAssetReader::ReadFile("../CMakeLists.txt"), "");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::StartsWith("Failed to read file: ")));
}

} // namespace
