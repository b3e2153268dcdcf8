#include "challenges/ChallengesTest.h"

namespace Challenges::Testing {
namespace {

using ::testing::HasSubstr;

class ChallengesSaveTest : public ChallengesTest {};

TEST_F(ChallengesSaveTest, EntriesAreMadeLockedOnFirstSightAndCountAttemptsPerMatch) {
    const auto save = Save();
    EXPECT_EQ(save->GetChallengeCompletedState("a"), ChallengeCompletedState::Locked);
    EXPECT_TRUE(save->ChallengeEntries().Contains("a"));
    EXPECT_EQ(save->GetTotalAttempts("a"), 0);

    save->AddAttempt("a");
    save->AddAttempt("a");
    EXPECT_EQ(save->GetCurrentAttemptCount("a"), 2);
    save->AddCollectedReward("a", {"currency", "gold", 50});
    save->CompleteCurrentMatch("a");
    save->AddAttempt("a");
    const ChallengeEntrySave& entry = save->GetChallengeEntrySave("a");
    EXPECT_EQ(entry.AttemptsPerMatch.GetOr(1, 0), 2);
    EXPECT_EQ(entry.AttemptsPerMatch.GetOr(2, 0), 1);
    EXPECT_EQ(save->GetTotalAttempts("a"), 3);
    EXPECT_EQ(save->GetCollectedReward("a", 0)->amount, 50);
    EXPECT_FALSE(save->GetCollectedReward("a", 1));

    // An empty map is handed out as a copy, never the entry's own.
    save->GetTrophyScaleStats("a").Set("hp", 5);
    EXPECT_EQ(save->GetTrophyScaleStats("a").size(), 0u);

    save->SetTourIndex(3);
    save->RegenerateSeed();
    const int seed = save->GetSeed();
    save->ResetSave();
    EXPECT_EQ(save->ChallengeEntries().size(), 0u);
    EXPECT_EQ(save->GetTourIndex(), 3);
    EXPECT_EQ(save->GetSeed(), seed);
}

TEST_F(ChallengesSaveTest, IsWrittenAsChallengesSavWithNumberedKeysAndReadBack) {
    Save()->AddAttempt("first_serve");
    Save()->AddCollectedReward("first_serve", {"chest", "chest_wood", 1});
    Save()->UpdateTrophyScaleStats("first_serve", {{"hp", 120.0f}});
    const Json written = ParseJson(Save()->GetRawSave());
    const Json& entry = written["ChallengeEntries"]["first_serve"];
    EXPECT_EQ(entry["ChallengeCompletedState"], -2);
    EXPECT_EQ(entry["AttemptsPerMatch"]["1"], 1);
    EXPECT_EQ(entry["CollectedRewards"]["0"]["id"], "chest_wood");
    EXPECT_EQ(entry["TrophyScaleStats"]["hp"], 120.0f);

    Restart();
    EXPECT_EQ(Save()->GetCurrentAttemptCount("first_serve"), 1);
    EXPECT_EQ(Save()->GetTrophyScaleStats("first_serve").GetOr("hp", 0), 120.0f);
    EXPECT_THAT(TakeInfos(), ::testing::Contains(HasSubstr("Challenge Attempt of first_serve at Match 1 : 1")));
}

} // namespace
} // namespace Challenges::Testing
