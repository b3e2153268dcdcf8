#include "backend/library/session/Session.h"
#include "combat/gear/GearSave.h"
#include "engine/platform/window/Display.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/UiQuery.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "missions/MissionSave.h"
#include "missions/SeasonTest.h"
#include "missions/screens/IMissionScreen.h"
#include "missions/screens/MissionContainer.h"
#include "missions/screens/MissionElementUI.h"
#include "missions/screens/MissionTabBadge.h"
#include "missions/screens/MissionTexts.h"
#include "shop/packs/FakeAds.h"

namespace Missions::UI {
namespace {

/// Stands in for the pass screen: counts the points that the rows' claims fly.
struct FakeMissionScreen : Object, IMissionScreen {
    std::vector<int> flows;
    int refreshes = 0;

    void CreateCurrencyFlow(const Node& /*from*/, int amount) override { flows.push_back(amount); }
    void RefreshAllMissionVisuals() override {
        ++refreshes;
        // Subscribers redraw on this event, which lets a test refresh the rows by calling the
        // method itself.
        OnRefreshedAllMissionVisuals.Raise();
    }
};

/// A season with its lists loaded, and one list of the game's own templates on a canvas, with ads that the test
/// answers.
class MissionListTest : public ::Testing::SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        OpenSeason();
        ads = Scope().Instantiate<::Testing::FakeAds>();
        Get<VornGames::Framework::IVornFrameworkGateway>()->Services.Ad = ads;
        Get<App::ProjectInfo>()->RefreshContext(App::ContextType::Main);
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on a season
        // that has not finished loading.
        ASSERT_TRUE(RunUntil([] { return Service()->IsReady(); }));
        MakeFrame({"screens/Toast"});
        screen = Scope().Instantiate<FakeMissionScreen>();
        canvas = Instantiate("<Canvas/>");
    }

    // The missions must be dealt before this call for the list to open with them. The screen is
    // set before the first steps, and a later call makes the helpers look at the new list instead.
    Ref<MissionContainer> Show(std::string_view list = "DailyMissions") {
        const Ref<Node> node = Assets::Get<Template>(fmt::format("screens/missions/{}", list)).Instantiate(canvas);
        container = node->GetComponent<MissionContainer>();
        container->SetScreen(screen);
        Step(3);
        return container;
    }

    /// Completes the list's missions at these places.
    static void Complete(const std::vector<int>& places, MissionType type = MissionType::Daily) {
        // Adding the whole target completes a mission whatever it had counted, since progress
        // stops at the target. It is left unclaimed. A place past the list's end throws from at().
        for (const int place : places)
            Missions(type).at(place)->AddProgress(Missions(type).at(place)->TargetValue());
    }

    /// In the list, shown or not.
    Ref<Node> Find(std::string_view id) const { return container->GetNode().Find(id); }
    static bool IsShown(std::string_view text) {
        const std::vector<Ref<Node>> found = UiQuery::FindByText(text);
        return std::ranges::any_of(found, [](const Ref<Node>& node) { return UiQuery::IsShown(*node); });
    }
    // Presses a button by its text; which counts only the shown matches, from the last found
    // backwards. With three shown, 0 takes index 2 and 1 takes index 1. A failed assertion leaves
    // this helper only, and the calling test goes on.
    void Tap(std::string_view text, int which = 0) {
        std::vector<Ref<Node>> found = UiQuery::FindByText(text);
        std::erase_if(found, [](const Ref<Node>& node) { return !UiQuery::IsShown(*node); });
        ASSERT_GT(found.size(), static_cast<std::size_t>(which)) << text;
        // Topmost first: the rows are listed last to first.
        found[found.size() - 1 - which]->GetComponentInParent<Button>()->Click();
        Step(2);
    }
    std::string Text(std::string_view id) const {
        const Ref<Node> node = Find(id);
        return node ? node->GetComponent<Label>()->GetPlainText() : "<none>";
    }
    std::vector<Ref<MissionElementUI>> Rows() const { return container->GetRows(); }

    static int Round(MissionType type = MissionType::Daily) { return Save()->GetMissionTypesRound(type).Get(); }
    // Hands out the saved value's handle and not the number, so a test can also move a period's
    // end into the past.
    static ISavableData<std::int64_t> End(MissionType type = MissionType::Daily) {
        return Save()->GetMissionsEndTimeEpoch(type);
    }

    Ref<::Testing::FakeAds> ads;
    Ref<FakeMissionScreen> screen;
    Ref<Node> canvas;
    Ref<MissionContainer> container;
};

TEST_F(MissionListTest, ClaimAllPaysEveryCompletedMissionAndAWatchedAdDoublesIt) {
    struct Case {
        const char* button;
        std::optional<bool> watched; // absent: no ad is loaded
        int points;
    };
    // The two completed missions pay 35 together, win_matches 15 of it, and a finished ad makes
    // that 70. An ad broken off or not loaded pays nothing and leaves both missions waiting.
    for (const Case& each : {Case{"CLAIM ALL", {}, 35}, Case{"CLAIM x2", true, 70}, Case{"CLAIM x2", false, 0},
                             Case{"CLAIM x2", std::nullopt, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", each.button, each.watched ? *each.watched : -1));
        HandOut(MissionType::Daily, {"win_matches", "play_challenges", "smash_opponents"});
        Show();
        // Points carry over from case to case, so each is measured from its own start.
        const int before = Points();
        Complete({0, 1});
        Step();
        ASSERT_TRUE(IsShown(each.button));
        // An ad is loaded for CLAIM ALL too. Its 35 points arrive without any call to Finish, so
        // that button does not wait for one.
        ads->hasRewarded = std::string_view{each.button} == "CLAIM ALL" || each.watched.has_value();
        Tap(each.button);
        if (each.watched) {
            ASSERT_TRUE(ads->IsShowing());
            EXPECT_EQ(ads->shownPlacements.back(), "season_pass_mission_claimed_Daily");
            ads->Finish(*each.watched);
            Step(2);
        }
        EXPECT_EQ(Points() - before, each.points);
        // The claim-all buttons stay while something completed waits, and the last mission was never finished.
        EXPECT_EQ(IsShown("CLAIM ALL"), each.points == 0);
        EXPECT_FALSE(IsShown("NEXT ROUND"));
        if (!each.watched && std::string_view{each.button} == "CLAIM x2")
            EXPECT_TRUE(IsShown("No rewarded ad available"));
        // The next case searches by text across the UI, so this list's buttons have to be gone by
        // then.
        container->GetNode().Destroy();
        Step(2);
    }
}

TEST_F(MissionListTest, ARowDrawsEachStateAndItsClaimFliesTheBasePoints) {
    HandOut(MissionType::Daily, {"win_matches", "open_chests"});
    Show();
    const Ref<MissionElementUI> wins = Rows().at(0);
    const Ref<Node> row = &wins->GetNode();
    // A target of 1 reads in the singular, authored with the mission.
    EXPECT_TRUE(IsShown("Win 2 matches"));
    EXPECT_TRUE(IsShown("Open 1 chest"));
    EXPECT_EQ(row->Find("progressText")->GetComponent<Label>()->GetText(), "0/2");
    EXPECT_FALSE(UiQuery::IsEnabled(*row->Find("claimButton")));

    // No Step follows, so the row has to redraw during AddProgress itself. One of two matches
    // reads "1/2" and fills half the bar.
    Missions().at(0)->AddProgress(1);
    EXPECT_EQ(row->Find("progressText")->GetComponent<Label>()->GetText(), "1/2");
    EXPECT_FLOAT_EQ(row->Find("progressBar")->GetComponent<ProgressBar>()->GetValue(), 0.5F);

    Missions().at(0)->AddProgress(1);
    EXPECT_EQ(row->Find("progressText")->GetComponent<Label>()->GetText(), "");
    EXPECT_FLOAT_EQ(row->Find("progressBar")->GetComponent<ProgressBar>()->GetValue(), 1);
    EXPECT_TRUE(row->Find("completedBG")->IsActive());
    EXPECT_TRUE(UiQuery::IsEnabled(*row->Find("claimButton")));

    Tap("CLAIM");
    EXPECT_EQ(Missions().at(0)->State(), MissionState::Claimed);
    EXPECT_TRUE(row->Find("claimedGroup")->IsActive());
    EXPECT_FALSE(row->Find("claimButton")->IsActive());
    EXPECT_THAT(screen->flows, ::testing::ElementsAre(15));
}

TEST_F(MissionListTest, EveryDescriptionReadsInFullOnPhonesAndTablets) {
    HandOut(MissionType::Daily, {"win_matches"});
    Show();
    const Ref<Node> node = Rows().at(0)->GetNode().Find("descriptionText");
    Label& description = *node->GetComponent<Label>();
    // The tallest phone and a tablet, in pixels of the screens the game is laid out for.
    for (const Vec2i& size : {Vec2i{1080, 2520}, Vec2i{1080, 1920}, Vec2i{1536, 2048}}) {
        System<Display>().SetSize(size);
        // Goes through every mission definition and not just the one dealt, so a newly written
        // text is measured as well. One row's label is reused for all of them.
        for (const MissionData* mission : Assets::GetAll<MissionData>()) {
            description.SetText(mission->Description());
            // The layout is read only after a step, once the new text and screen size have had a
            // chance to take effect.
            Step();
            const TextLayout& layout = description.GetTextLayout();
            const Rect box = node->GetComponent<RectTransform>()->GetPlacedRect();
            const std::string where = fmt::format("{} at {}x{}", mission->Id(), size.x, size.y);
            EXPECT_FALSE(layout.IsTruncated()) << where;
            // Half a pixel of slack absorbs rounding in the layout.
            EXPECT_LE(layout.GetBounds().GetSize().y, box.GetSize().y + 0.5f) << where;
            EXPECT_LE(layout.GetBounds().GetSize().x, box.GetSize().x + 0.5f) << where;
            // Fitting the box is not enough: this floor keeps a text from passing by being drawn
            // too small to read.
            EXPECT_GE(layout.GetFontSize(), 30) << where;
        }
    }
}

TEST_F(MissionListTest, AGearMissionOffersToEquipItsGearAndEquippingRedrawsEveryRow) {
    HandOut(MissionType::Daily, {"win_with_pan", "damage_with_pan"});
    Show();
    const Ref<Node> winRow = &Rows().at(0)->GetNode();
    const Ref<Node> damageRow = &Rows().at(1)->GetNode();
    EXPECT_EQ(winRow->Find("titleText")->GetComponent<Label>()->GetText(),
              "Win 2 matches with <color=#7FE7FF>Frying Pan</color>");
    // A pan that the player lacks cannot be put on: the reward shows.
    EXPECT_FALSE(winRow->Find("equipButton")->IsActive());
    EXPECT_TRUE(winRow->Find("rewardGroup")->IsActive());

    Get<Combat::GearSave>()->AddGearCopies("frying_pan", 1);
    screen->RefreshAllMissionVisuals();
    ASSERT_TRUE(winRow->Find("equipButton")->IsActive());
    EXPECT_FALSE(winRow->Find("rewardGroup")->IsActive());
    EXPECT_TRUE(damageRow->Find("equipButton")->IsActive());

    winRow->Find("equipButton")->GetComponent<Button>()->Click();
    Step();
    // The direct call above made the count 1, so the press on equip asked for exactly one more
    // refresh. That refresh must also reach the second row, whose own button was never pressed.
    EXPECT_EQ(screen->refreshes, 2);
    for (const Ref<Node>& row : {winRow, damageRow}) {
        EXPECT_FALSE(row->Find("equipButton")->IsActive());
        EXPECT_TRUE(row->Find("rewardGroup")->IsActive());
    }
}

TEST_F(MissionListTest, ItsButtonsAreWiredOnceHoweverOftenItsScreenInjectsItAgain) {
    HandOut(MissionType::Daily, {"win_matches"});
    Show();
    // Injects the same container three more times, as reopening its screen would. If handlers
    // piled up, a single press would act several times, which the exact points and round below
    // would reveal.
    for (int opening = 0; opening < 3; ++opening) {
        InjectionContainer::GetInjector().Inject(container);
        container->SetScreen(screen);
        Step();
    }
    Complete({0});
    Step();
    Tap("CLAIM ALL");
    EXPECT_EQ(Points(), 15);
    ASSERT_TRUE(IsShown("NEXT ROUND"));
    Tap("NEXT ROUND");
    ASSERT_TRUE(RunUntil([&] { return IsShown("ROUND 2"); }, 2));
    // Gives a repeated press time to take effect before the round is compared; otherwise a later
    // jump past 2 could go unseen.
    RunFor(1);
    EXPECT_EQ(Round(), 2);
    // One mission was dealt by hand, but the new round draws a full set of three.
    EXPECT_EQ(Rows().size(), 3U);
    EXPECT_FALSE(IsShown("NEXT ROUND"));
    EXPECT_TRUE(
        std::ranges::all_of(Missions(), [](const auto& each) { return each->State() == MissionState::InProgress; }));
}

TEST_F(MissionListTest, ARotationLongOverPaysWhatWasDoneAndStartsAFullPeriodFromNowAtRoundOne) {
    HandOut(MissionType::Daily, {"win_matches", "smash_opponents"});
    // Completed but not claimed, and before the list is shown: the rotation itself has to pay
    // these 15 points. The unfinished mission adds nothing.
    Complete({0});
    Save()->GetMissionTypesRound(MissionType::Daily).Set(3);
    // The period ended five days ago. Adding one day to that old end would give a time four days
    // past, already over again, so the new period has to be counted from the present.
    End().Set(Now - 5 * 86'400);
    Show();
    RunFor(1.5);
    EXPECT_EQ(Points(), 15);
    EXPECT_EQ(Round(), 1);
    EXPECT_TRUE(IsShown("ROUND 1"));
    const std::int64_t end = End().Get();
    // The clock keeps running during the test, hence the current session time and a tolerance of
    // two seconds.
    EXPECT_NEAR(static_cast<double>(end), static_cast<double>(Halyx::Session::GetTime() + 86'400), 2);
    EXPECT_TRUE(
        std::ranges::all_of(Missions(), [](const auto& each) { return each->State() == MissionState::InProgress; }));
    // Rows taken back from the pool stand in the list's order.
    ASSERT_EQ(Rows().size(), Missions().size());
    for (std::size_t place = 0; place < Rows().size(); ++place) {
        EXPECT_EQ(Rows()[place]->Mission(), Missions()[place].GetRef());
        EXPECT_EQ(Rows()[place]->GetNode().GetSiblingIndex(), static_cast<int>(place));
    }
    // The next tick leaves the new period alone.
    RunFor(2);
    // An end that moved here would mean that the list rotates again on each tick.
    EXPECT_EQ(End().Get(), end);
    EXPECT_THAT(Text("txtDuration"), ::testing::StartsWith("23h 59m"));
}

TEST_F(MissionListTest, ASeasonListShowsTheSeasonsEndAndNeverRotates) {
    HandOut(MissionType::Seasonly, {"win_matches"});
    Show("SeasonMissions");
    RunFor(2);
    EXPECT_FALSE(Find("durationGroup")->IsActive());
    EXPECT_EQ(Text("txtEndDate"), "Ends " + MissionTexts::GetEndDate(Service()->GetSeasonEndSec()));
    // Zero lies before any current time, so a season list must not take it for a period that has
    // run out and deal new missions.
    EXPECT_EQ(End(MissionType::Seasonly).Get(), 0);
    EXPECT_EQ(Ids(MissionType::Seasonly), std::vector<std::string>{"win_matches"});
}

TEST_F(MissionListTest, ASwapWaitsForItsAdAndASecondPressMeanwhileDoesNothing) {
    HandOut(MissionType::Daily, {"win_matches", "smash_opponents"});
    Show();
    const Ref<MissionElementUI> row = Rows().at(0);
    // Presses by node id within the first row, because the other row has buttons of the same
    // names. The step lets the press take effect.
    const auto press = [&](std::string_view button) {
        row->GetNode().Find(button)->GetComponent<Button>()->Click();
        Step();
    };
    press("openSkipGroupButton");
    EXPECT_TRUE(row->GetNode().Find("skipMissionGroup")->IsActive());

    ads->hasRewarded = false;
    press("skipMissionButton");
    EXPECT_TRUE(IsShown("No rewarded ad available"));
    EXPECT_TRUE(ads->shownPlacements.empty());

    ads->hasRewarded = true;
    // Two presses with one ad pending must leave a single placement, which is built from the
    // list's type, the mission's id and its difficulty.
    press("skipMissionButton");
    press("skipMissionButton");
    EXPECT_THAT(ads->shownPlacements, ::testing::ElementsAre("season_pass_mission_skipped_Daily_win_matches_Easy"));
    // An ad broken off swaps nothing, and the row must accept a new attempt afterwards: a pending
    // state left behind would block the second ad below.
    ads->Finish(false);
    Step();
    EXPECT_EQ(Ids(MissionType::Daily), (std::vector<std::string>{"win_matches", "smash_opponents"}));

    press("openSkipGroupButton");
    press("skipMissionButton");
    ASSERT_EQ(ads->shownPlacements.size(), 2U);
    ads->Finish(true);
    // The swap finishes some time after the ad, so this polls for up to two seconds. The row may
    // have no mission for a moment in between, hence the null check.
    ASSERT_TRUE(RunUntil([&] { return row->Mission() && row->Mission()->GetMissionData()->Id() != "win_matches"; }, 2));
    const std::vector<std::string> ids = Ids(MissionType::Daily);
    // The replacement must not duplicate the mission that stays in the other place.
    EXPECT_NE(ids.at(0), "smash_opponents");
    EXPECT_EQ(ids.at(1), "smash_opponents");
    EXPECT_EQ(Rows().size(), 2U);
    // The same row object takes the new mission, so references to it remain usable after a swap.
    EXPECT_EQ(Rows().at(0), row);
    EXPECT_EQ(row->Mission()->GetMissionData()->Id(), ids.at(0));
    EXPECT_TRUE(row->GetNode().Find("openSkipGroupButton")->IsActive()) << "the new one can be swapped too";
}

TEST_F(MissionListTest, TheTabBadgeLooksAgainAfterEveryClaimNotWhenAMissionMerelyCompletes) {
    // Checked first so that the badge's state below comes from the missions and not from a waiting
    // chest.
    ASSERT_FALSE(Service()->IsDailyChestClaimable());
    HandOut(MissionType::Daily, {"win_matches", "smash_opponents"});
    Show();
    const Ref<Node> badge = Assets::Get<Template>("screens/missions/MissionTabBadge").Instantiate(canvas);
    Step(3);
    const Ref<Node> group = badge->Find("group");
    EXPECT_FALSE(group->IsActive());
    // Both are complete here, yet the badge stays dark until a claim makes it look again. It then
    // finds one still waiting and lights up; after the second claim nothing waits and it goes out.
    Complete({0, 1});
    Step();
    EXPECT_FALSE(group->IsActive());
    Tap("CLAIM");
    EXPECT_TRUE(group->IsActive()) << "one completed mission still waits";
    Tap("CLAIM");
    EXPECT_FALSE(group->IsActive());
}

TEST(MissionTextsTest, TheCountdownStopsAtNothingAndNeverOutrunsTheSeason) {
    using MissionTexts::GetRemainingSeconds;
    // The arguments are the current time, the list's end and the season's end. The earlier end
    // counts and the result stops at zero: with 400 and 250 at time 100 it is 250 - 100 = 150, and
    // with a season over at 50 it is 0, not -50.
    EXPECT_EQ(GetRemainingSeconds(100, 50, 1000), 0);
    EXPECT_EQ(GetRemainingSeconds(100, 400, 1000), 300);
    EXPECT_EQ(GetRemainingSeconds(100, 400, 250), 150);
    EXPECT_EQ(GetRemainingSeconds(100, 400, 50), 0);
    // This moment is exactly midnight UTC, so a date formed in a time zone further west would read
    // 22 June.
    EXPECT_EQ(MissionTexts::GetEndDate(1'750'636'800), "23 June 2025 Monday");
}

} // namespace
} // namespace Missions::UI
