/*
 * Concludes a match, then takes in its outcome either in the same run or after a simulated kill,
 * and compares the balances at each stage. Rewards are paid when the match is concluded, so taking
 * the outcome in later must not change a balance.
 */
#include "app/economy/CurrencyDatabase.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "core/currency/CurrencySave.h"
#include "game_support/GameTest.h"
#include "progression/round_end/MatchOutcomeService.h"

namespace {

using namespace Main;

/// A campaign match about to end, worth 30 trophies and 40 gold if won and 10 gold if lost.
class MatchOutcomeTest : public Testing::ProjectTest {
protected:
    MatchOutcomeTest() {
        StartProject();
        const auto& currencies = Assets::Get<CurrencyDatabase>();
        Get<GameInfo>()->GameModeTrigger = GameModeTrigger::Campaign;
        Get<GameInfo>()->SetRewards({Reward(currencies.Trophy(), 30), Reward(currencies.Gold(), 40)},
                                    {Reward(currencies.Gold(), 10)});
        // The balances are read before a match is concluded, so the tests can check differences
        // and do not depend on what a new player starts with.
        trophies = Balance("trophy");
        gold = Balance("gold");
    }

    static CurrencyRewardData Reward(const CurrencyData* currency, int amount) {
        CurrencyRewardData reward;
        reward.Currency = currency;
        reward.Amount = MinMaxInt::Exactly(amount);
        return reward;
    }

    static float Balance(const std::string& currency) { return Get<CurrencySave>()->GetValue(currency); }

    /// As a kill does: nothing more is written, and the next launch reads what the disk holds.
    void KillAndRelaunch() {
        // This has to come before the relaunch, or leaving the running game could still write what
        // a killed one would have lost.
        Get<SaveManager>()->autoSave = false;
        Relaunch();
        StartProject();
    }

    float trophies = 0;
    float gold = 0;
};

TEST_F(MatchOutcomeTest, AKillAfterTheEndFindsTheRewardsAndThePendingResultAndTakingItInGrantsNothing) {
    const MatchOutcome& outcome = Get<MatchOutcomeService>()->Conclude(GameResult::Win);
    EXPECT_EQ(GetCurrencyAmount(outcome.Rewards, Assets::Get<CurrencyDatabase>().Trophy()), 30);
    // The gold is there before anything is taken in, which is why a kill right after this point
    // costs the player nothing.
    EXPECT_EQ(Balance("gold"), gold + 40);

    KillAndRelaunch();
    EXPECT_EQ(Balance("trophy"), trophies + 30);
    EXPECT_EQ(Balance("gold"), gold + 40);
    const std::optional<MatchOutcome> pending = Get<MatchOutcomeService>()->TakePending();
    ASSERT_TRUE(pending);
    // The result and the mode outlive the kill, but the rewards come back empty, so nothing
    // downstream can pay them a second time.
    EXPECT_EQ(pending->Result, GameResult::Win);
    EXPECT_EQ(pending->Trigger, GameModeTrigger::Campaign);
    EXPECT_TRUE(pending->Rewards.empty()) << "they are in the balances";
    EXPECT_EQ(Balance("gold"), gold + 40);

    // Taken in once: the menu's next start finds none.
    Get<GameInfo>()->Clear();
    EXPECT_FALSE(Get<MatchOutcomeService>()->TakePending());
}

TEST_F(MatchOutcomeTest, TheOutcomeOfThisRunIsTakenInAsItWasMadeWithWhatTheResultWasWorth) {
    Get<MatchOutcomeService>()->Conclude(GameResult::Quit);
    const std::optional<MatchOutcome> taken = Get<MatchOutcomeService>()->TakePending();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Result, GameResult::Quit);
    // Quitting is worth what losing is: 10 gold and no trophies. Within the same run the outcome
    // still lists its rewards, unlike after a relaunch.
    EXPECT_EQ(GetCurrencyAmount(taken->Rewards, Assets::Get<CurrencyDatabase>().Gold()), 10);
    EXPECT_EQ(Balance("gold"), gold + 10);
    EXPECT_EQ(Balance("trophy"), trophies);
    // Taking the outcome in also clears the result from the save, so a later launch does not find
    // it again.
    EXPECT_FALSE(Get<PlayerSave>()->GetPendingGameResult());
}

} // namespace
