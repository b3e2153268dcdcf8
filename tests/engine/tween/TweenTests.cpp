/*
 * Runs tweens and sequences frame by frame and checks values, callbacks and lifetime. The fixture
 * offers a Meter as target, Fill to tween its value linearly, and Note to make callbacks that
 * append a word to a shared list, so a test can compare the order of events. Time moves only when
 * a test calls Step, at 60 frames to the second: Step(15) is a quarter of a second. Expected
 * values are worked out from those frame counts.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Meter : Object {
    float value = 0;
};

class TweenTest : public Testing::EngineTest {
protected:
    // The linear ease keeps expected values proportional to time; tweens made without Fill use the
    // default ease, which is not linear.
    Tween Fill(float to, float seconds) { return Tweens::To(meter, meter->value, to, seconds).SetEase(Ease::Linear); }
    Callback<> Note(std::string what) {
        return {Owner::Process(), [this, what] { notes.push_back(what); }};
    }

    Owned<Meter> meter = Make<Meter>();
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueOfThatMomentAndDiesAtItsEnd) {
    const Tween tween =
        Fill(10, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(15);
    // Set while the delay still runs. The tween must start from 6, so halfway through its second
    // it stands at 8.
    meter->value = 6;
    Step(45);
    EXPECT_NEAR(meter->value, 8, 1e-3f);
    Step(30);
    EXPECT_EQ(meter->value, 10);
    EXPECT_FALSE(tween.IsAlive());

    // Calls on the handle of a dead tween do nothing, so the notes keep just their first three
    // words.
    tween.SetLoops(3).OnComplete(Note("never")).Restart();
    tween.Complete();
    Step(100);
    EXPECT_THAT(notes, ElementsAre("start", "complete", "kill"));
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStandsStill) {
    const Ref<Node> node = Node::Create("node");
    Time::SetTimeScale(0);
    Fill(1, 0.1f);
    Tweens::Scale(node, 2, 0.1f).SetUnscaled();
    Step(10);
    EXPECT_EQ(meter->value, 0);
    EXPECT_EQ(node->GetLocalScale(), Vec3{2});
}

TEST_F(TweenTest, AYoyoSequenceComesBackTheWayItWent) {
    Tweens::Sequence(meter).Append(Fill(1, 0.5f)).Append(Fill(5, 0.5f)).SetLoops(2, Loop::Yoyo);
    // Eight quarter seconds: the first four go out through both tweens, the last four come back.
    // The second Fill starts from the 1 the first one reached, so its middle is 3.
    for (const float expected : {0.5f, 1.0f, 3.0f, 5.0f, 3.0f, 1.0f, 0.5f, 0.0f}) {
        Step(15);
        EXPECT_NEAR(meter->value, expected, 1e-3f);
    }
    EXPECT_FALSE(Tweens::IsTweening(meter));
}

TEST_F(TweenTest, ASequenceRaisesEverythingInOrderWhenCompletedAndCanBeRestarted) {
    const Ref<Node> node = Node::Create("node");
    // The move is joined to the fill, so both start at 0 and the move ends last, at 1 second. The
    // interval is appended after that and ends at 1.7 seconds, which is frame 102. SetKept lets
    // the sequence be restarted after it has completed.
    const Sequence sequence = Tweens::Sequence(meter)
                                  .Append(Fill(1, 0.3f).OnComplete(Note("filled")))
                                  .Join(Tweens::MoveY(node, 4, 1).OnComplete(Note("moved")))
                                  .AppendInterval(0.7f)
                                  .AppendCallback(Note("last"))
                                  .OnComplete(Note("complete"))
                                  .SetKept();
    sequence.Complete();
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("filled", "moved", "last", "complete"));

    sequence.Restart();
    EXPECT_EQ(meter->value, 0);
    Step(30);
    // The default ease has covered three quarters of the way at half time: 0.75 * 4 = 3.
    EXPECT_NEAR(node->GetPosition().y, 3, 1e-3f);
    // The joined move loses its target and never notes "moved", yet the time it took up in the
    // sequence remains.
    node->DestroyNow();
    // Makes 101 frames since the restart, one short of the end of the interval.
    Step(71);
    EXPECT_THAT(notes, ElementsAre("filled"));
    Step();
    EXPECT_THAT(notes, ElementsAre("filled", "last", "complete"));
}

TEST_F(TweenTest, AnEndlessLoopRepeatsItsCallbacksAndSurvivesALongPause) {
    Tweens::Sequence(meter).Append(Fill(1, 0.5f)).AppendCallback(Note("top")).SetLoops(LoopForever).SetUnscaled();
    Step(75);
    // An endless loop has no end to jump to, so this changes neither the value nor the notes.
    // After 1.25 seconds it is halfway through its third round.
    Tweens::Complete(meter);
    EXPECT_EQ(notes.size(), 2U);
    EXPECT_NEAR(meter->value, 0.5f, 1e-3f);

    Clock::Advance(86400);
    Step();
    // A day holds 172800 rounds of half a second; they must not all be replayed in a single frame.
    EXPECT_LT(notes.size(), 10U);
}

TEST_F(TweenTest, IsCompletedOrKilledByTargetOrId) {
    const Ref<Node> node = Node::Create("node");
    Fill(3, 1).SetId("coins").OnComplete(Note("coins"));
    Tweens::Move(node, {1, 2, 3}, 1).OnComplete(Note("moved")).OnKill(Note("killed"));
    Tweens::CompleteById("coins");
    Tweens::Kill(node);
    // Longer than either tween, to show that the killed move neither goes on nor completes.
    Step(70);
    EXPECT_EQ(meter->value, 3);
    EXPECT_EQ(node->GetPosition(), Vec3{});
    EXPECT_THAT(notes, ElementsAre("coins", "killed"));
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTweenOrItsTarget) {
    const Ref<Node> node = Node::Create("node");
    // Both callbacks are due at the same moment, so the sequence must notice between them that its
    // target is gone.
    Tweens::Sequence(node).AppendCallback(node, [node] { node->DestroyNow(); }).AppendCallback(Note("never"));

    const Tween killed = Fill(1, 1);
    killed.OnUpdate(meter, [killed] { killed.Kill(); }).OnComplete(Note("never"));

    const Tween completed = Fill(1, 1).OnComplete(Note("once"));
    completed.OnUpdate(meter, [completed] { completed.Complete(); }).OnComplete(meter, [this] {
        // Completing the target from within its own completion must not raise "once" again. The
        // Fill is made after this call and therefore runs on to 7.
        Tweens::Complete(meter);
        Fill(7, 0.1f);
    });

    // The setter throws on its first call. Many frames follow, so a single error shows that it was
    // not called again.
    Tweens::Between(meter, 0, 5, 1, [](int) { throw std::runtime_error("broken setter"); }).SetDelay(0.5f);
    Step(70);
    EXPECT_THAT(notes, ElementsAre("once"));
    EXPECT_EQ(meter->value, 7);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken setter")));
}

TEST_F(TweenTest, AWaitEndsWhenTheTweenCompletesOrLosesItsTarget) {
    const Ref<Node> node = Node::Create("node");
    const Task<> filled = ToTask(Fill(1, 0.25f));
    const Task<> moved = ToTask(Tweens::Move(node, {1, 0, 0}, 9).OnComplete(Note("never")));
    Step(15);
    EXPECT_TRUE(filled.HasSucceeded());
    EXPECT_FALSE(moved.IsDone());
    node->Destroy();
    Step(2);
    // Losing its target ends the wait as a success instead of leaving it pending, though
    // OnComplete is not raised.
    EXPECT_TRUE(moved.HasSucceeded());
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, PunchesAndShakesReachTheirStrengthAndEndWhereTheyBegan) {
    const Ref<Node> node = Node::Create("node");
    node->SetLocalPosition({1, 2, 3});
    Tweens::PunchScale(node, Vec3{0.5f}, 0.5f, 1);
    Tweens::ShakePosition(node, {5, 5, 0}, 1, {.vibrato = 4});
    // A quarter second is the middle of the punch, where its single swing is widest.
    Step(15);
    EXPECT_NEAR(node->GetLocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(node->GetLocalPosition(), Vec3{1, 2, 3}), 5, 1e-2f);
    // A strength of 0 on an axis leaves that axis exactly as it was.
    EXPECT_EQ(node->GetLocalPosition().z, 3);
    Step(45);
    EXPECT_EQ(node->GetLocalScale(), Vec3{1});
    EXPECT_EQ(node->GetLocalPosition(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, PathsPassThroughTheirPointsAtAnEvenSpeed) {
    const Vec3 corners[] = {{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}};
    const Spline ring = Spline::CatmullRom(corners, true);
    const Ref<Node> runner = Node::Create("runner");
    Tweens::MoveAlongLocal(runner, ring, 1, 0.001f).SetEase(Ease::Linear).SetLoops(LoopForever);
    // One and a quarter laps of one second each, which ends at the second corner, heading for the
    // third.
    Step(75);
    EXPECT_LT(glm::distance(runner->GetPosition(), corners[1]), 0.01f);
    EXPECT_LT(Math::Angle(runner->GetForward(), {-1, 0, 0}), 2);

    // Doubled first points make the curve start slowly: by its raw parameter the middle would lie
    // at 13 / 8 = 1.625, while by length it lies at 5.
    const Vec3 lopsided[] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {10, 0, 0}};
    EXPECT_NEAR(Spline::Bezier(lopsided).GetPoint(0.5f).x, 5, 0.05f);
}

} // namespace
