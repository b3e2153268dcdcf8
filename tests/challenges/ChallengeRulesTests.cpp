/*
 * Checks the rules that turn authored data and the backend's configuration into playable
 * challenges: opponents' strength, rewards, trophy thresholds and the look of titles. Tests change
 * the loaded tables or replace the remote configuration and then ask the services or the save for
 * the result. CheckChallengesTables is run before and after some edits, to show that it stays
 * silent on the shipped data and names the broken entry.
 */
#include "app/configs/ChallengesConfigs.h"
#include "challenges/ChallengesChecks.h"
#include "challenges/ChallengesDifficultyService.h"
#include "challenges/ChallengesTest.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/screens/entries/ChallengesEntryController.h"
#include "engine/scene/Scenes.h"
#include "progression/road/RewardPathUnlockInfo.h"

namespace Challenges::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class ChallengeRulesTest : public ChallengesTest {
protected:
    // Replaces the whole configuration, not just the list of challenges, and then has the service
    // take it in. Anything set by an earlier call is gone.
    static void SetRemote(Json challenges) {
        auto& data = Get<ChallengesConfigs>()->GetData();
        data = FromJson<ChallengesConfigData>(Json{{"PermanentChallengeSettings", {{"challenges", challenges}}}});
        Service()->InitializeRemoteConfig();
    }
};

TEST_F(ChallengeRulesTest, HpIsRoundedAndRangesClampTheWayDesignersExpect) {
    // The fraction is dropped first, so 10.99 stays 10 while 11 goes up to 20. Values below 10 are
    // not rounded further, those up to 100 go up to the next ten, and those above go up to the
    // next fifty: 101 becomes 150.
    for (const auto [hp, rounded] : {std::pair{7.9f, 7.0f},
                                     {10.99f, 10.0f},
                                     {11.0f, 20.0f},
                                     {99.5f, 100.0f},
                                     {100.7f, 100.0f},
                                     {101.0f, 150.0f},
                                     {250.0f, 250.0f}})
        EXPECT_EQ(ChallengesDifficultyService::RoundHpToMultiples(hp), rounded) << hp;
    EXPECT_EQ(ChallengesDifficultyService::Remap(0.5f, {1, 3}), 2.0f);
    EXPECT_EQ(ChallengesDifficultyService::Remap(7, {1, 3}), 3.0f);
    // A reversed range does not give the midpoint 2 but its second bound.
    EXPECT_EQ(ChallengesDifficultyService::Remap(0.5f, {3, 1}), 1.0f);
    // A single match counts as the end of the way, where dividing by the number of matches less
    // one would divide by zero. The middle one of three gives 1 / 2.
    EXPECT_EQ(ChallengesDifficultyService::GetProgress(0, 1), 1.0f);
    EXPECT_EQ(ChallengesDifficultyService::GetProgress(1, 3), 0.5f);
}

TEST_F(ChallengeRulesTest, AnOpponentIsSizedForTheMatchToComeAndATrophyScaledOneStaysFixed) {
    const auto difficulty = Get<ChallengesDifficultyService>();
    const auto& hp = Assets::Get<Combat::StatData>("hp");
    const ChallengeData& absolute = Challenge("brick_breaker");
    // Moves the save on to the second match, which is the one sized below.
    Save()->CompleteCurrentMatch(absolute.Uid);
    const float second = difficulty->PopulateOpponentStats(absolute, absolute.Uid).At(&hp);
    // Drawn from 130 to 170, and rounded up for the screen.
    EXPECT_TRUE(second == 150 || second == 200) << second;
    Save()->CompleteCurrentMatch(absolute.Uid);
    Save()->CompleteCurrentMatch(absolute.Uid);
    try {
        difficulty->PopulateOpponentStats(absolute, absolute.Uid);
        ADD_FAILURE() << "a match without ranges was sized";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), HasSubstr("Manual Stats not implemented for brick_by_brick at Match : 4"));
    }

    const ChallengeData& scaled = Challenge("first_serve");
    difficulty->PopulateOpponentStats(scaled, scaled.Uid);
    const float base = Save()->GetTrophyScaleStats(scaled.Uid).At("hp");
    SetTrophies(3000);
    difficulty->PopulateOpponentStats(scaled, scaled.Uid);
    EXPECT_EQ(Save()->GetTrophyScaleStats(scaled.Uid).At("hp"), base);
}

TEST_F(ChallengeRulesTest, TheBackendsRecordsBecomeRewardsOrNothing) {
    const auto utility = Get<ChallengesUtility>();
    struct Case {
        App::RewardNode node;
        bool makesReward;
    };
    for (const Case& each : {Case{{"currency", "gold", 50}, true},
                             {{"chest", "chest_wood", 0}, true},
                             {{"trail", "flames", 1}, true},
                             {{"ticket", "ticket", 3}, false},
                             {{"currency", "diamonds", 5}, false},
                             {{"currency", "gold", 0}, false},
                             {{"gear", "frying_pan", -2}, false},
                             {{"chest", "chest_of_nothing", 1}, false},
                             {{"costume", "nobody", 1}, false}}) {
        SCOPED_TRACE(each.node.type + " " + each.node.id);
        const RewardDataPtr reward = utility->GetRewardDataFromConfig(each.node);
        EXPECT_EQ(reward != nullptr, each.makesReward);
        if (reward) {
            const App::RewardNode back = ChallengesUtility::GetRewardNodeFromData(*reward);
            EXPECT_EQ(back.id, each.node.id);
            EXPECT_EQ(back.amount, each.node.type == "currency" ? each.node.amount : 1);
        }
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(ChallengeRulesTest, BadBackendEntriesAreLeftOutWithOneLineEachAndTheRestApply) {
    SetRemote(Json::parse(R"([
        { "challengeId": "no_such_challenge", "challengePath": [{ "type": "currency", "id": "gold", "amount": 5 }] },
        { "challengeId": "ring_rumble", "challengePath": [] },
        { "challengeId": "brick_breaker", "challengePath": [{ "type": "sticker", "id": "cat", "amount": 1 }] },
        { "challengeId": "first_serve", "trophyRequired": 0, "challengePath": [
            { "type": "currency", "id": "gold", "amount": 0 },
            { "type": "currency", "id": "gem", "amount": -4 },
            { "type": "currency", "id": "gold", "amount": 900 },
            { "type": "chest", "id": "chest_gold", "amount": 1 }] }
    ])"));
    EXPECT_EQ(warnings.size(), 5u);
    EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("no_such_challenge")));
    const auto amounts = [](const ChallengeData& challenge) {
        std::vector<int> result;
        for (const ChallengePathNode& node : challenge.ChallengePath())
            result.push_back(ChallengesUtility::GetRewardNodeFromData(*node.Reward).amount);
        return result;
    };
    EXPECT_THAT(amounts(Challenge("first_serve")), ElementsAre(900, 1));
    // With no node left, or none sent, the game's own path stays.
    EXPECT_EQ(Challenge("brick_breaker").ChallengePath().size(), Challenge("brick_breaker").challengePath.size());
    EXPECT_EQ(Challenge("ring_rumble").ChallengePath().size(), 3u);

    // The backend's threshold wins over the road's.
    Challenge("first_serve").SetTrophyThreshold(700, Get<ChallengesConfigs>().Get());
    EXPECT_EQ(Challenge("first_serve").TrophyThreshold(), 0);
    Challenge("ring_rumble").SetTrophyThreshold(700, Get<ChallengesConfigs>().Get());
    EXPECT_EQ(Challenge("ring_rumble").TrophyThreshold(), 700);
}

TEST_F(ChallengeRulesTest, TheRoadStampsItsChallengeWithItsThreshold) {
    SetTrophies(10);
    EXPECT_EQ(Challenge("smash_legends").TrophyThreshold(), 1000);
    EXPECT_EQ(Challenge("smash_legends").GetGameModeString(), "WALL SMASH");
    EXPECT_EQ(Challenge("daily_wall_smash").GetGameModeString(), "WALL SMASH");
}

TEST_F(ChallengeRulesTest, TheDataCheckFindsAnAbsoluteOpponentWithoutRangesForAMatch) {
    std::vector<std::string> problems;
    CheckChallengesTables(problems);
    EXPECT_THAT(problems, IsEmpty());

    Edit<ChallengesDifficultyData>("brick_by_brick").ManualStatRanges.pop_back();
    CheckChallengesTables(problems);
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("'brick_breaker' has 3 matches")));
}

// Each challenge's title wears its own colours, on every kind of entry; a look that is not authored leaves the
// template's, and the data check asks for one.
TEST_F(ChallengeRulesTest, ATitleTakesTheLookOfItsChallenge) {
    using Look = std::tuple<std::string, Color, Color>;
    const auto showTitle = [](std::string_view entry, const ChallengeData* challenge) {
        const Ref<Node> root = Assets::Get<Template>(entry).Instantiate(&Scenes::GetActive().GetTop());
        Label& title = *root->Find("titleText")->GetComponent<Label>();
        if (challenge)
            UI::ChallengesEntryController::ShowTitle(title, *challenge);
        return Look{title.GetPlainText(), title.color, title.outlineColor};
    };
    const auto hex = [](std::string_view text) { return *Color::FromHex(text); };
    const struct {
        std::string_view entry, challenge, fill, outline;
    } cases[] = {
        {"screens/challenges/PermanentEntry", "first_serve", "#1d4fa3", "#0f2f66"},
        {"screens/challenges/PermanentEntry", "ring_rumble", "#9b2414", "#5a1208"},
        {"screens/challenges/TimedEntry", "wall_rush", "#4a2a95", "#24124f"},
        {"screens/challenges/DailyEntry", "daily_duel", "#c23b7e", "#5e1038"},
    };
    for (const auto& [entry, name, fill, outline] : cases) {
        const ChallengeData& challenge = Challenge(name);
        EXPECT_EQ(showTitle(entry, &challenge), Look(challenge.ChallengeTitle, hex(fill), hex(outline))) << name;
    }

    Edit<ChallengeVisualData>("timed").FontMaterial.reset();
    const Look plain = showTitle("screens/challenges/TimedEntry", &Challenge("wall_rush"));
    const Look authored = showTitle("screens/challenges/TimedEntry", nullptr);
    EXPECT_EQ(std::get<1>(plain), std::get<1>(authored));
    EXPECT_EQ(std::get<2>(plain), std::get<2>(authored));
    std::vector<std::string> problems;
    CheckChallengesTables(problems);
    EXPECT_THAT(problems, ::testing::Contains(HasSubstr("the title of 'wall_rush' has no look")));
}

} // namespace
} // namespace Challenges::Testing
