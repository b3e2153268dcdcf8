/*
 * Checks that curves and gradients parsed from text evaluate as expected, come back equal after
 * being written out, and are refused when malformed.
 */
#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"

#include <gtest/gtest.h>

namespace Engine {

TEST(Curve, FollowsItsWrittenKeysAndTangents) {
    // A key's third number is its incoming slope and its fourth the outgoing one; a lone third
    // serves as both. So "0 0 0, 2 4 4 0" at its middle gives 4 * 0.5 - 4 * 2 * 0.125 = 1. Where
    // two keys share a time, the later one sets the value there.
    const std::tuple<const char*, float, float> points[] = {{"", 1, 0},
                                                            {"3", 7, 3},
                                                            {"0 0, 2 1, 3 0", 0.5f, 0.25f},
                                                            {"0 0, 2 1, 3 0", 2.25f, 0.75f},
                                                            {"1 4, 2 5", -9, 4},
                                                            {"1 4, 2 5", 9, 5},
                                                            {"0 0 0, 1 1 0", 0.25f, 0.15625f},
                                                            {"0 0 0, 2 4 4 0", 1, 1},
                                                            {"0 0, 1 0, 1 5, 2 5", 1, 5}};
    for (const auto& [text, time, expected] : points) {
        const Curve curve = Curve::Parse(text).value();
        EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << text;
        EXPECT_EQ(Curve::Parse(curve.ToString()), curve);
    }
    // Times may repeat, as in the last point above, but may not go backwards.
    for (const char* broken : {"0 x", "0 0, 1", "1 0, 0 1", "0 0,", "0 1 2 3 4", "nan"})
        EXPECT_FALSE(Curve::Parse(broken)) << broken;
}

TEST(Gradient, BlendsTimedOrEvenlySpreadColours) {
    // Without times the three colours sit at 0, 0.5 and 1, so 0.75 is halfway from red to white.
    EXPECT_EQ(Gradient::Parse("#000, #f00, #fff")->Evaluate(0.75f), (Color{1, 0.5f, 0.5f, 1}));
    const Gradient fade = Gradient::Parse("0.5 #fff, 1 #fff0").value();
    EXPECT_EQ(fade.Evaluate(0), Color::White);
    EXPECT_EQ(fade.Evaluate(0.75f).a, 0.5f);
    EXPECT_EQ(Gradient::Parse(fade.ToString()), fade);
    EXPECT_FALSE(Gradient::Parse("0 #red"));
}

} // namespace Engine
