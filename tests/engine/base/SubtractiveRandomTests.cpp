/*
 * Pins the draws that a seed gives, then runs two generators of one seed side by side to show that
 * an integer draw uses up exactly one sample.
 */
#include "engine/base/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace Engine {

TEST(SubtractiveRandom, ASavedSeedKeepsItsDraws) {
    SubtractiveRandom random(1);
    for (double expected : {0.298227348, 0.715119168, 0.033021107, 0.874393600, 0.534194424})
        EXPECT_DOUBLE_EQ(random.NextDouble(), expected);
}

TEST(SubtractiveRandom, IntegersScaleOneSampleAndCoverTheirRange) {
    constexpr int Least = std::numeric_limits<int>::min();
    constexpr int Most = std::numeric_limits<int>::max();
    for (int seed : {0, -1000, 999, Least, Most}) {
        SubtractiveRandom integers(seed);
        SubtractiveRandom samples(seed);
        std::array<int, 10> counts{};
        for (int i = 0; i < 2000; ++i) {
            // A sample of 0.298 scales to 2.98, is cut to 2 and shifted to -1.
            const int drawn = integers.Next(-3, 7);
            ASSERT_EQ(drawn, static_cast<int>(samples.NextDouble() * 10) - 3);
            ++counts.at(drawn + 3);
        }
        for (int count : counts)
            EXPECT_NEAR(count, 200, 60);
        // These draws come after the loop because they would put the two generators out of step.
        EXPECT_LT(integers.Next(Least, Most), Most);
        EXPECT_EQ(integers.Next(0), 0);
        EXPECT_THROW(integers.Next(-1), std::out_of_range);
    }
}

} // namespace Engine
