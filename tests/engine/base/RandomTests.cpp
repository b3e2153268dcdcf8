#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace Engine {

// A replay and its saves depend on these draws being the same on every machine and after every upgrade.
TEST(Random, ASeedGivesTheSameDrawsEverywhereAndACopyGoesOnWhereItStood) {
    Random random{1};
    for (std::uint64_t expected : {0x910a2dec89025cc1, 0xbeeb8da1658eec67, 0xf893a2eefb32555e})
        EXPECT_EQ(random.NextBits(), expected);

    Random saved = random;
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i)
        drawn.push_back(random.Range(0, 1000));
    for (int each : drawn)
        EXPECT_EQ(saved.Range(0, 1000), each);
}

TEST(Random, RangesKeepToTheirEndsAndReachThem) {
    Random random{42};
    std::array<int, 10> counts{};
    std::array<int, 10> reversed{};
    for (int i = 0; i < 2000; ++i) {
        const int drawn = random.Range(-3, 7);
        ASSERT_GE(drawn, -3);
        ASSERT_LT(drawn, 7);
        ++counts.at(drawn + 3);
        // The far end is left out, whichever way round the ends are given.
        const int backwards = random.Range(7, -3);
        ASSERT_GT(backwards, -3);
        ASSERT_LE(backwards, 7);
        ++reversed.at(backwards + 2);

        const float fraction = random.Range(2.0f, 3.0f);
        ASSERT_GE(fraction, 2.0f);
        ASSERT_LE(fraction, 3.0f);
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
        ASSERT_NEAR(glm::length(random.OnUnitSphere()), 1.0f, 1e-5f);
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_NEAR(counts.at(i), 200, 60) << i;
        EXPECT_NEAR(reversed.at(i), 200, 60) << i;
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_THROW(random.Pick(std::vector<int>{}), std::out_of_range);
}

} // namespace Engine
