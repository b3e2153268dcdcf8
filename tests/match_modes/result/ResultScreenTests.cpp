/*
 * Concludes a match with a chosen result, opens a result screen on it and reads what the player
 * would see. Open and Close work as a pair around each screen, so one test can go through several
 * results in the same frame without texts of the last screen being read again. The promotion test
 * also prepares the league save and the win rewards first, because they decide what the screen
 * leads to.
 */
#include "app/economy/CurrencyDatabase.h"
#include "engine/ui/UiQuery.h"
#include "match/RallyTest.h"
#include "match_modes/result/GenericMatchResultScreen.h"
#include "match_modes/result/LeagueUpScreen.h"
#include "match_modes/result/MatchResultScreen.h"
#include "progression/leagues/LeagueData.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace Testing {
namespace {

using namespace Game;

/// The player and a computer after a campaign match, with the result screens and the league's first ranks.
class ResultScreenTest : public RallyTest {
protected:
    ResultScreenTest() {
        frame = MakeFrame({"screens/match/MatchResult", "screens/match/GenericMatchResult", "screens/match/LeagueUp"});
        gameInfo->GameModeTrigger = GameModeTrigger::Campaign;
    }

    template <class Screen>
    Ref<Screen> Open(GameResult result) {
        // The result is concluded before the screen opens, so the screen finds a match that is
        // already decided.
        Get<Main::MatchOutcomeService>()->Conclude(result);
        const Ref<Screen> screen = Await(frame->OpenAsync<Screen>());
        // Past the cards' entrance.
        RunFor(2);
        return screen;
    }

    template <class Screen>
    void Close() {
        frame->Close<Screen>();
        RunFor(1);
    }

    /// The outcome on each card, top first.
    static std::vector<std::string> ReadOutcomes() {
        std::vector<std::string> outcomes;
        for (const UiQuery::ShownText& shown : UiQuery::ListTexts()) {
            if (shown.text == "WINNER!" || shown.text == "LOSER")
                outcomes.push_back(shown.text);
        }
        return outcomes;
    }

    static Ref<Button> FindButton(std::string_view text) {
        return UiQuery::FindByText(text).at(0)->GetComponentInParent<Button>();
    }

    const CurrencyDatabase& currencies = Assets::Get<CurrencyDatabase>();
    Ref<GameInfo> gameInfo = Get<GameInfo>();
    Ref<UIFrame> frame;
};

// Only a win makes the player the winner: giving up or quitting hands it to the opponent.
TEST_F(ResultScreenTest, TheWinnerIsNamedExactlyWhenThePlayerWon) {
    for (const GameResult result : {GameResult::Win, GameResult::Lose, GameResult::GiveUp, GameResult::Quit}) {
        const bool hasWon = result == GameResult::Win;
        const std::string player = hasWon ? "WINNER!" : "LOSER";
        const std::string opponent = hasWon ? "LOSER" : "WINNER!";

        Open<GenericMatchResultScreen>(result);
        // This screen has a card for the player alone, so one outcome is expected; the other
        // screen has one for each side.
        EXPECT_EQ(ReadOutcomes(), std::vector<std::string>{player}) << static_cast<int>(result);
        Close<GenericMatchResultScreen>();

        Open<MatchResultScreen>(result);
        std::vector<std::string> outcomes = ReadOutcomes();
        // Both lists are sorted because the test checks who is named what in total, not which card
        // stands on top.
        std::ranges::sort(outcomes);
        std::vector<std::string> expected{player, opponent};
        std::ranges::sort(expected);
        EXPECT_EQ(outcomes, expected) << static_cast<int>(result);
        Close<MatchResultScreen>();
    }
}

TEST_F(ResultScreenTest, ContinueCompletesTheScreenOnce) {
    const Ref<GenericMatchResultScreen> screen = Open<GenericMatchResultScreen>(GameResult::Lose);
    int completions = 0;
    screen->OnComplete.Subscribe(screen, [&] { ++completions; });
    // The button is not there from the start, so the test waits up to 10 for it before looking it
    // up.
    ASSERT_TRUE(RunUntil([] { return !UiQuery::FindByText("CONTINUE").empty(); }, 10));
    const Ref<Button> next = FindButton("CONTINUE");
    next->Click();
    // One repeat comes in the same frame and another after a step, so neither a quick double press
    // nor a late one may complete the screen again.
    next->Click();
    Step();
    next->Click();
    EXPECT_EQ(completions, 1);
}

// The bar of the new rank starts where the points won have brought the player, not where the match began.
TEST_F(ResultScreenTest, APromotionShowsTheNewRankWithThePointsJustWon) {
    const auto& ladder = Assets::Get<Main::LeagueData>();
    const auto league = Get<Main::LeagueSave>();
    const Main::LeagueData::Standing first = ladder.GetRank(league->GetRankIndex());
    const Main::LeagueData::Standing second = ladder.GetNextRank(league->GetRankIndex());
    ASSERT_NE(first.rank, second.rank);
    // Starting 5 short of the threshold and winning 25 crosses it by 20, which is where the
    // expected text gets its "UpThreshold + 20". The amount is fixed rather than a range so that
    // this sum is exact.
    league->SetLeaguePoints(first.rank->UpThreshold - 5);
    CurrencyRewardData xp;
    xp.Currency = currencies.Xp();
    xp.Amount = MinMaxInt::Exactly(25);
    gameInfo->WinRewards = {xp};

    Open<GenericMatchResultScreen>(GameResult::Win);
    ASSERT_TRUE(RunUntil([this] { return frame->IsOpened<LeagueUpScreen>(); }, 15));
    Step();
    const std::string points = fmt::format("{} / {}", first.rank->UpThreshold + 20, second.rank->UpThreshold);
    EXPECT_FALSE(UiQuery::FindByText(points).empty()) << points;
    EXPECT_FALSE(UiQuery::FindByText(second.rank->Title).empty());
}

} // namespace
} // namespace Testing
