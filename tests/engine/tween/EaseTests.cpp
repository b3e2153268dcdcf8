/*
 * Checks the easing curves as plain functions of time, with no tween involved. One test applies
 * the same limits to every described enumerator of Ease, and the other compares chosen points with
 * values worked out by hand.
 */
#include "engine/tween/Ease.h"

#include <boost/mp11.hpp>
#include <gtest/gtest.h>

namespace Engine {

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    // Goes through the enumerators by reflection, so a newly described curve is tested without
    // being added here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Ease>>([](auto ease) {
        SCOPED_TRACE(ease.name);
        EXPECT_EQ(Evaluate(ease.value, -1), 0);
        EXPECT_EQ(Evaluate(ease.value, 1), 1);
        // A step of 0.001 may change the result by at most 0.05, which leaves room for steep
        // curves but not for a break. A failed ASSERT leaves only this lambda, so the remaining
        // curves are still checked.
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Evaluate(ease.value, t), Evaluate(ease.value, t + 0.001f), 0.05f);
    });
}

TEST(Ease, FamiliesHaveTheirUsualShapes) {
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc at 0.6 is 1 - sqrt(1 - 0.36)
    // = 0.2. OutElastic and OutBack are sampled where they exceed 1.
    const std::tuple<Ease, float, float> points[] = {
        {Ease::InSine, 0.5f, 0.2929f},     {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::OutExpo, 0.2f, 0.75f},
        {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutElastic, 0.1f, 1.25f},  {Ease::OutBack, 0.58f, 1.1f},
        {Ease::OutBounce, 0.5f, 0.765625f}};
    for (const auto& [ease, t, expected] : points)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3f) << static_cast<int>(ease);

    // The third argument sets the overshoot: 1 + 0.25 * (4 * -0.5 + 3) = 1.25.
    EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 3), 1.25f, 1e-3f);
    EXPECT_EQ(Evaluate(Ease::Flash, 0.5f, 2), 1);
    // With 2 as its parameter, Flash goes out and back and so ends at 0, unlike its default in the
    // test above.
    EXPECT_EQ(Evaluate(Ease::Flash, 1, 2), 0);
}

} // namespace Engine
