/*
 * Covers the league graph on two levels: the plain functions that decide how full each bar is, and
 * the screen that animates the points. The screen is opened with the standing from before a match
 * and compares it with the save, so Play changes the save and hands back the earlier standing for
 * OpenFrom. Opened with the current standing, it has nothing to count and shows the final state at
 * once.
 */
#include "engine/ui/UiQuery.h"
#include "game_support/GameTest.h"
#include "progression/leagues/LeagueGraph.h"
#include "progression/leagues/screens/LeagueScreen.h"

namespace {

using namespace Main;

TEST(LeagueGraph, RanksBelowAreFullAndAboveEmptyAndThePaleBarStopsAtTheBest) {
    using Kind = BarFill::Kind;
    // The player stands in {1, 0} with 120 points and once reached {1, 2} with 350. So {0, 2} is
    // full, {1, 0} shows 120 and higher bars are empty, while the pale bar is full up to {1, 1},
    // shows 350 in {1, 2} and is missing from {2, 0}.
    const RankIndex best{1, 2};
    const std::tuple<RankIndex, BarFill, std::optional<BarFill>> bars[] = {
        {{0, 2}, {Kind::Full}, BarFill{Kind::Full}},  {{1, 0}, {Kind::Points, 120}, BarFill{Kind::Full}},
        {{1, 1}, {Kind::Empty}, BarFill{Kind::Full}}, {{1, 2}, {Kind::Empty}, BarFill{Kind::Points, 350}},
        {{2, 0}, {Kind::Empty}, std::nullopt},
    };
    for (const auto& [bar, fill, prefill] : bars) {
        EXPECT_EQ(GetBarFill(bar, {1, 0}, 120), fill) << bar.league << "/" << bar.rank;
        EXPECT_EQ(GetPrefill(bar, best, 350), prefill) << bar.league << "/" << bar.rank;
    }
}

class LeagueScreenTest : public Testing::GameTest {
protected:
    LeagueScreenTest() {
        AddAsset<LeagueData>();
        save = AddSave<LeagueSave>();
        frame = MakeFrame({"screens/menu/LeagueGraph"});
    }

    Ref<LeagueScreen> OpenFrom(const LeagueScreenParameters& before) {
        const Ref<LeagueScreen> screen = frame->Open<LeagueScreen>(before);
        Step();
        return screen;
    }

    /// Moves the save by that many points, the way a match does.
    LeagueScreenParameters Play(int points) {
        // Taken before the save changes; read afterwards, it would hold the new standing and the
        // screen would have no count to show.
        const LeagueScreenParameters before = LeagueScreenParameters::FromSave(*save);
        save->UpdateLeagueRanking(ladder, points);
        return before;
    }

    const LeagueData::Rank& RankAt(RankIndex index) const { return *ladder.GetRank(index).rank; }
    // A bar is found through the title it displays, so this works only while the screen is open,
    // and the first match is used.
    LeagueBar& BarOf(RankIndex index) const {
        return *UiQuery::FindByText(RankAt(index).Title).at(0)->GetComponentInParent<LeagueBar>();
    }
    float FillOf(RankIndex index) const { return BarOf(index).FillSlider->GetValue(); }
    static std::string Counter() {
        return UiQuery::FindById("trophyCountText").at(0)->GetComponent<Label>()->GetText();
    }

    const LeagueData& ladder = Assets::Get<LeagueData>();
    Ref<LeagueSave> save;
    Ref<UIFrame> frame;
};

TEST_F(LeagueScreenTest, FromTheButtonItShowsWhereThePlayerStandsAtOnce) {
    Play(RankAt({1, 0}).DownThreshold + 30);
    const int points = save->GetPoints();
    ASSERT_EQ(save->GetRankIndex(), (RankIndex{1, 0}));

    OpenFrom(LeagueScreenParameters::FromSave(*save));
    EXPECT_EQ(Counter(), fmt::format("<sprite=league_points>{}", points));
    EXPECT_EQ(FillOf({1, 0}), static_cast<float>(points));
    // The sliders run in league points, not from 0 to 1: a full bar stands at its rank's upper
    // threshold and an empty one at its lower threshold.
    EXPECT_EQ(FillOf({0, 2}), static_cast<float>(RankAt({0, 2}).UpThreshold));
    EXPECT_EQ(FillOf({1, 1}), static_cast<float>(RankAt({1, 1}).DownThreshold));
    EXPECT_TRUE(BarOf({1, 0}).PreFillSlider->GetNode().IsActiveInHierarchy());
    EXPECT_FALSE(BarOf({1, 1}).PreFillSlider->GetNode().IsActiveInHierarchy()) << "never reached";
}

TEST_F(LeagueScreenTest, ACountRunsInTheOldBarAndOnlyARiseMovesOnToTheNewRank) {
    Play(RankAt({0, 1}).DownThreshold + 10);
    const int start = save->GetPoints();
    // Brings the points to 5 above the upper threshold of {0, 2}, whatever the start was, so the
    // player passes both {0, 1} and {0, 2}.
    const LeagueScreenParameters before = Play(RankAt({0, 2}).UpThreshold - start + 5);
    const int end = save->GetPoints();
    ASSERT_EQ(save->GetRankIndex(), (RankIndex{1, 0})) << "two ranks up";

    OpenFrom(before);
    EXPECT_EQ(Counter(), fmt::format("<sprite=league_points>{}", start));
    // Long enough for the count to have begun but not to have ended, so the number must lie
    // strictly between start and end.
    RunFor(1.2);
    // The label starts with a sprite tag, which has to be cut off before the number can be parsed.
    const int shown = std::stoi(Counter().substr(std::string_view{"<sprite=league_points>"}.size()));
    EXPECT_GT(shown, start);
    EXPECT_LT(shown, end) << "it counts";
    RunFor(2);
    EXPECT_EQ(Counter(), fmt::format("<sprite=league_points>{}", end));
    EXPECT_EQ(FillOf({1, 0}), static_cast<float>(end));
    EXPECT_EQ(FillOf({0, 1}), static_cast<float>(RankAt({0, 1}).UpThreshold));

    frame->Close<LeagueScreen>();
    // The change is the target minus the current points, a negative number that lands 10 above the
    // lower threshold of {0, 1}.
    const LeagueScreenParameters high = Play(RankAt({0, 1}).DownThreshold + 10 - end);
    ASSERT_EQ(save->GetRankIndex(), (RankIndex{0, 1})) << "two ranks down";
    OpenFrom(high);
    RunFor(3);
    EXPECT_EQ(Counter(), fmt::format("<sprite=league_points>{}", save->GetPoints())) << "it counts down to the points";
    EXPECT_EQ(FillOf({1, 0}), static_cast<float>(RankAt({1, 0}).DownThreshold)) << "the old bar, emptied";
    // Unlike a rise, a fall stays at the old bar; the bar of the new, lower rank remains full
    // although the player now stands inside it.
    EXPECT_EQ(FillOf({0, 1}), static_cast<float>(RankAt({0, 1}).UpThreshold)) << "no jump down";
}

TEST_F(LeagueScreenTest, TheCounterRidesOnTheHandleButStaysOverTheBarAtEitherEnd) {
    const RankIndex first = ListRanks(ladder).front().first;
    // The empty end, the middle and the last point before promotion, all within the first rank, so
    // the same bar is measured each time.
    for (const int points : {0, RankAt(first).UpThreshold / 2, RankAt(first).UpThreshold - 1}) {
        Play(points - save->GetPoints());
        OpenFrom(LeagueScreenParameters::FromSave(*save));
        const Rect counter =
            UiQuery::FindById("trophyCountText").at(0)->GetParent()->GetComponent<RectTransform>()->GetScreenRect();
        const Rect track =
            BarOf(first).FillSlider->GetNode().GetParent()->GetComponent<RectTransform>()->GetScreenRect();
        EXPECT_GE(counter.min.x, track.min.x - 0.5f) << points;
        EXPECT_LE(counter.max.x, track.max.x + 0.5f) << points;
        // Only in the middle is there room on both sides for the counter to be centred on the
        // handle; at the ends it is held back to stay over the track.
        if (points == RankAt(first).UpThreshold / 2)
            EXPECT_NEAR(counter.GetCenter().x, BarOf(first).Handle->GetScreenPosition().x, 0.5f) << "on the handle";
        frame->Close<LeagueScreen>();
        Step();
    }
}

TEST_F(LeagueScreenTest, TheLastRankNeverMovesOn) {
    const auto ranks = ListRanks(ladder);
    const RankIndex last = ranks.back().first;
    // Even 500 points over its threshold there is no further rank to go to, whereas the first rank
    // moves on as soon as its threshold is reached.
    EXPECT_FALSE(MovesOnToNewRank(ladder, last, RankAt(last).UpThreshold + 500));
    EXPECT_TRUE(MovesOnToNewRank(ladder, ranks.front().first, RankAt(ranks.front().first).UpThreshold));
}

TEST_F(LeagueScreenTest, ClosePlaysTheWayOutOnceThenCloses) {
    const Ref<LeagueScreen> screen = OpenFrom(LeagueScreenParameters::FromSave(*save));
    const Ref<Button> close = UiQuery::FindByText("OK").at(0)->GetComponentInParent<Button>();
    close->Click();
    // The second click arrives while the closing animation is due to play and must not upset it.
    close->Click();
    Step();
    EXPECT_TRUE(screen->IsOpened()) << "while it plays its way out";
    RunFor(1);
    EXPECT_FALSE(screen->IsOpened());
}

} // namespace
