/*
 * Checks the small helpers for durations, ranges, vectors, queues, scene lookups and gizmos,
 * mostly by comparing a result with a value worked out by hand. The scene tests build their nodes
 * from markup and step a frame before they look at what was removed, since removal need not show
 * before that.
 */
#include "../CoreTest.h"
#include "core/toolbox/collections/PriorityQueue.h"
#include "core/toolbox/collections/SerializableDictionary.h"
#include "core/toolbox/scene/KtoGizmos.h"
#include "core/toolbox/scene/LayerMaskExtensions.h"
#include "core/toolbox/scene/LazyComponent.h"
#include "core/toolbox/scene/ObjectUtils.h"
#include "core/toolbox/scene/SceneObjectExtensions.h"
#include "core/toolbox/scene/TextExtensions.h"
#include "core/toolbox/scene/TransformUtils.h"
#include "core/toolbox/values/MathUtils.h"
#include "core/toolbox/values/MinMax.h"
#include "core/toolbox/values/RectExtensions.h"
#include "core/toolbox/values/ShortText.h"
#include "core/toolbox/values/Swizzle.h"
#include "core/toolbox/values/TimeSpanExtensions.h"
#include "core/toolbox/values/UidGenerator.h"
#include "engine/render/effects/LineRenderer.h"

namespace {

using namespace std::chrono_literals;
using UtilityTest = CoreTest;

TEST_F(UtilityTest, DurationsAreWrittenFromTheirLargestUnit) {
    struct Case {
        TimeSpanExtensions::TimeSpan duration;
        int precision;
        const char* text;
        const char* timerText;
    };
    // Precision counts units from the largest one, zeros included: 240 hours are 10 days, so three
    // units give "1w 3d 0h". The timer form has no weeks and keeps 10 days. Fractions are dropped,
    // not rounded, and a negative duration is empty in one form and "0s" in the other.
    for (const auto& [duration, precision, text, timerText] : std::initializer_list<Case>{
             {27h + 20min, 2, "1d 3h", "1d3h"},
             {240h + 5min, 3, "1w 3d 0h", "10d0h5m"},
             {2h, 2, "2h 0m", "2h0m"},
             {45.9s, 2, "45s", "45s"},
             {-3s, 2, "", "0s"},
         }) {
        EXPECT_EQ(TimeSpanExtensions::ToText(duration, precision), text);
        EXPECT_EQ(TimeSpanExtensions::ToTimerText(duration, precision), timerText);
    }
}

TEST_F(UtilityTest, CountdownsAreWrittenInPlaceAndLongTextsAreCut) {
    EXPECT_EQ(TimeSpanExtensions::ToCountdownText(3661s), "1h 1m 1s");
    // Exactly one hour is still written in minutes, while 3661 seconds already show an hour.
    EXPECT_EQ(TimeSpanExtensions::ToCountdownText(3600s), "60m 0s");
    EXPECT_EQ(TimeSpanExtensions::ToCountdownText(-4s), "0m 0s");
    const std::string longText(100, 'x');
    // The 100 characters alone fill the fixed capacity, so the number after them is lost without
    // an error.
    const auto cut = Kto::Toolbox::ShortText::Format("{}{}", longText, 42);
    EXPECT_EQ(cut, std::string_view{longText}.substr(0, Kto::Toolbox::ShortText::Capacity));
    EXPECT_EQ(Kto::Toolbox::ShortText{longText}.View().size(), Kto::Toolbox::ShortText::Capacity);
}

TEST_F(UtilityTest, WholeRangesIncludeTheirEndOnlyWhenAsked) {
    const auto drawAll = [](MinMaxInt range) {
        std::set<int> drawn;
        // With two equally likely values, fifty draws miss one of them with a chance of 2 to the
        // power of -49.
        for (int i = 0; i < 50; ++i)
            drawn.insert(range.GetValue());
        return drawn;
    };
    EXPECT_THAT(drawAll(FromAuthoredJson<MinMaxInt>("3 4")), ElementsAre(3, 4));
    EXPECT_THAT(drawAll({3, 4, false}), ElementsAre(3));
    // Leaving out the end makes this range empty; the draw then falls back to the start.
    EXPECT_THAT(drawAll({1, 1, false}), ElementsAre(1));
}

TEST_F(UtilityTest, SmallConversions) {
    // The result takes the sign of the divisor, where std::fmod would give -0.5.
    EXPECT_EQ(MathUtils::Mod(-0.5f, 1), 0.5f);
    // Bits 0, 3 and 5 are set, and the layer given is neither the lowest nor the highest of them.
    EXPECT_EQ(LayerMaskExtensions::ToLayerValue({0b101001}).index, 3);
    // The rectangle's second axis limits z: x rises from -1 to 0, z drops from 9 to 4 and y passes
    // through unchanged.
    EXPECT_EQ(RectExtensions::Clamp({{0, 0}, {2, 4}}, {-1, 9, 9}), Vec3(0, 9, 4));
    EXPECT_EQ(SwizzleToVector2({1, 2, 3}, SwizzleAxis::Z, SwizzleAxis::Zero), Vec2(3, 0));
    EXPECT_THAT([] { SwizzleVector2({}, SwizzleAxis::X, SwizzleAxis::Z); },
                ThrowsMessage<std::out_of_range>("Unsupported SwizzleAxis for Vector2"));
    EXPECT_THAT(UidGenerator::GetUid(200), ::testing::MatchesRegex("[a-v0-9]{200}"));

    // A repeated key keeps its first place but takes its last value, so B stays ahead of A with 3.
    const auto map = FromAuthoredJson<SerializableDictionary<std::string, int>>(ParseJson(R"({"B":1,"A":2,"B":3})"));
    EXPECT_EQ(Serialize(map), R"({"B":3,"A":2})");
}

TEST_F(UtilityTest, EqualPrioritiesLeaveNewestFirst) {
    PriorityQueue<char> queue;
    queue.Enqueue('a', 1);
    queue.Enqueue('b', 1);
    queue.Enqueue('c', 0.5);
    std::string walked;
    for (const char item : queue)
        walked += item;
    // The lowest priority comes first, so "c" at 0.5 leads; of the two at 1, the later "b"
    // precedes "a".
    EXPECT_EQ(walked, "cba");

    const auto drainWhileWalking = [&] {
        for (const char item : queue)
            EXPECT_EQ(queue.Dequeue(), item);
    };
    // The first Dequeue succeeds and the walk throws on moving on, so exactly "c" is gone and "b"
    // is next.
    EXPECT_THAT(drainWhileWalking, ThrowsMessage<std::logic_error>("The queue was modified during iteration"));
    EXPECT_EQ(queue.Peek(), 'b');
    EXPECT_THAT([] { PriorityQueue<int>{}.Dequeue(); }, ThrowsMessage<std::logic_error>("The queue is empty"));
}

TEST_F(UtilityTest, ComponentsAreFoundAndChildrenRemoved) {
    const auto root = Instantiate(R"(<Canvas><Label id="off" active="false"/><Label id="on"/></Canvas>)");
    const auto labels = ObjectUtils::FindObjectOfInterface<Label>(Inactive::Include);
    ASSERT_EQ(labels.size(), 2U);
    TextExtensions::SetText(labels, 42);
    // The search passes over the inactive first label and finds the second.
    EXPECT_EQ(SceneObjectExtensions::GetComponentInChildrenAsync<Label>(root).get(), labels[1]);

    const LazyComponent<Label> lazy{root->GetComponent<Component>().Get(), LazySource::Children};
    EXPECT_EQ(lazy->GetText(), "42");
    // This removes the inactive label, which the lazy lookup had found and kept. The other label
    // is still alive, so a fresh search would find it and the last check would fail.
    TransformUtils::RemoveAllChildren(*root, [](const Node& child) { return !child.IsActive(); });
    Step();
    EXPECT_TRUE(labels[1]);
    EXPECT_FALSE(lazy) << "it looked a second time";
}

TEST_F(UtilityTest, AGizmoCircleLiesAcrossItsAxisForOneFrame) {
    KtoGizmos::DrawCircle({}, 2, Axis::Right);
    const Ref<LineRenderer> line = Scenes::FindFirst<LineRenderer>();
    for (const Vec3& point : line->points) {
        // The axis is x, so the circle lies in the plane where x is 0, with each point at the
        // radius from the origin.
        EXPECT_NEAR(point.x, 0, 1e-5);
        EXPECT_NEAR(glm::length(point), 2, 1e-5);
    }
    Step();
    EXPECT_FALSE(line);
}

} // namespace
