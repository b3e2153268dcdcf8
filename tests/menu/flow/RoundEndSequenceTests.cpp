/*
 * Tests the manager that runs the steps at the end of a round, one after another, and then calls
 * back. A database lists the step types for each trigger, and steps are registered by the type's
 * Uid. Held steps, and the callback given to Play, write to one shared journal, so a single
 * comparison shows what ran, in which order and whether the sequence completed. Start has to come
 * before AddStep and Play, as it creates the manager that both use.
 */
#include "game_support/GameTest.h"
#include "progression/round_end/RoundEndSequenceManager.h"

namespace {

using namespace Main;

/// A step that lasts until the test ends it, and notes when it starts.
class HeldStep : public Object, public IRoundEnd {
public:
    HeldStep(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    Task<> Run(MatchOutcome /*outcome*/) override {
        _journal.push_back(_name);
        // Release may come before Run: the wait is then already over, and the step notes its start
        // and its end without being held. Several tests release a step as they add it.
        co_await _release.GetTask();
        _journal.push_back(_name + " done");
    }
    void Release() const { _release.Complete(); }

private:
    // Refers to the fixture's journal, which therefore has to outlive the step.
    std::vector<std::string>& _journal;
    std::string _name;
    TaskSource<> _release;
};

/// A step whose feature is broken: it fails at once or after a frame.
class FailingStep : public Object, public IRoundEnd {
public:
    explicit FailingStep(bool waitsFirst) : _waitsFirst(waitsFirst) {}

    Task<> Run(MatchOutcome /*outcome*/) override {
        // The two ways to fail differ for the manager: one error comes before the step has ever
        // waited, the other after it was resumed in a later frame.
        if (_waitsFirst)
            co_await Wait::Frames(1);
        throw std::runtime_error{"no content"};
    }

private:
    bool _waitsFirst;
};

class RoundEndSequence : public Testing::GameTest {
protected:
    void Start(const RoundEndDatabase& database) {
        // Bound by address, so the database has to stay alive while the manager uses it, and bound
        // first, so that the manager can be created with it.
        Scope().Bind(&database);
        manager = Scope().InstantiateAndBind<RoundEndSequenceManager>();
    }

    Ref<HeldStep> AddStep(const RoundEndType* type, std::string name) {
        const Ref<HeldStep> step = Scope().Create<HeldStep>(journal, std::move(name));
        manager->Register(type->Uid, step);
        return step;
    }

    /// After a match started that way.
    void Play(std::optional<GameModeTrigger> trigger) {
        // The callback writes to the same journal as the steps, so a completion that came too
        // early would stand before their entries.
        manager->Play({.Trigger = trigger}, [this] { journal.push_back("complete"); });
    }

    static const RoundEndType* Type(std::string_view id) { return &Assets::Get<RoundEndType>(id); }

    std::vector<std::string> journal;
    Ref<RoundEndSequenceManager> manager;
};

TEST_F(RoundEndSequence, RunsTheRegisteredStepsOfTheTriggerOneAfterAnother) {
    RoundEndDatabase database;
    database.RoundEndStates = {
        {GameModeTrigger::Campaign, {Type("reward_path"), Type("win_streak"), Type("challenges")}}};
    Start(database);
    const Ref<HeldStep> road = AddStep(Type("reward_path"), "road");
    const Ref<HeldStep> streak = AddStep(Type("win_streak"), "streak");

    Play(GameModeTrigger::Campaign);
    RunFor(1);
    // A whole second passes and the second step has not begun: it waits for the first to end, not
    // for time.
    EXPECT_EQ(journal, (std::vector<std::string>{"road"}));
    road->Release();
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"road", "road done", "streak"}));
    // Nothing is registered for the challenges' step, and nothing waits for it.
    streak->Release();
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"road", "road done", "streak", "streak done", "complete"}));
}

TEST_F(RoundEndSequence, CompletesAtOnceWhenNothingIsToRun) {
    Start(Assets::Get<RoundEndDatabase>());
    // No trigger: a match started straight from its scene.
    Play(std::nullopt);
    // No frame has run since Play, so the callback was called from within it.
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
    EXPECT_EQ(TakeWarnings(),
              (std::vector<std::string>{"Game was started from scene directly and no mode trigger was provided"}));
    // A trigger whose steps nobody has registered.
    Play(GameModeTrigger::Challenges);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "complete"}));
}

TEST_F(RoundEndSequence, ALaterRegistrationAndALaterStateReplaceEarlierOnes) {
    RoundEndDatabase database;
    // Two states for one trigger. If the earlier one were used, the journal would hold only
    // "complete", since nobody registers a win streak step here.
    database.RoundEndStates = {{GameModeTrigger::Campaign, {Type("win_streak")}},
                               {GameModeTrigger::Campaign, {Type("reward_path")}}};
    Start(database);
    AddStep(Type("reward_path"), "first");
    // Only the second step is released. Had the first stayed registered, the journal would stop at
    // "first".
    AddStep(Type("reward_path"), "second")->Release();

    Play(GameModeTrigger::Campaign);
    Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "second done", "complete"}));
}

TEST_F(RoundEndSequence, AFailingStepIsLoggedAndTheNextStepsAndTheMenuStillFollow) {
    RoundEndDatabase database;
    database.RoundEndStates = {
        {GameModeTrigger::Campaign, {Type("reward_path"), Type("win_streak"), Type("challenges")}}};
    Start(database);
    for (const bool waitsFirst : {false, true}) {
        journal.clear();
        // Each pass registers all three steps again, replacing those of the pass before.
        manager->Register(Type("reward_path")->Uid, Scope().Create<FailingStep>(waitsFirst));
        manager->Register(Type("win_streak")->Uid, Scope().Create<FailingStep>(waitsFirst));
        AddStep(Type("challenges"), "challenges")->Release();

        Play(GameModeTrigger::Campaign);
        // Enough frames for two steps that each wait one before failing, and for the last step
        // after them.
        Step(4);
        EXPECT_EQ(journal, (std::vector<std::string>{"challenges", "challenges done", "complete"})) << waitsFirst;
        // Exactly one error for each failing step, in the order they ran.
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("'RewardPath' failed and is skipped: no content"),
                                         testing::HasSubstr("'WinStreak' failed and is skipped: no content")))
            << waitsFirst;
    }
}

TEST_F(RoundEndSequence, ATriggerWithoutAStateFailsAndNeverCompletes) {
    RoundEndDatabase database;
    Start(database);
    Play(GameModeTrigger::Challenges);
    Step();
    // The failure is logged instead of reaching the caller of Play, and the callback is left out,
    // so the journal stays empty.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Round end state was not created for Challenges.")));
    EXPECT_TRUE(journal.empty());
}

} // namespace
