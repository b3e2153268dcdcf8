/*
 * Checks the authored challenge tables and the remote challenge settings, and words each problem
 * so that the row at fault can be found. CheckChallengesTables walks the permanent, timed and
 * daily lists through CheckDatabase, which passes each row to CheckChallenge and from there to
 * CheckDifficulty. The remote rules are separate: AddChallengesConfigRules registers them for
 * their config type.
 */
#include "challenges/ChallengesChecks.h"

#include "app/configs/ChallengesConfigs.h"
#include "challenges/ChallengeData.h"
#include "challenges/ChallengesDifficultyData.h"
#include "combat/stats/StatData.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigRules.h"
#include "world/modes/ModeData.h"

namespace Challenges {
namespace {

using Mode = ChallengesDifficultyData::DifficultyMode;

// An Absolute opponent is designed match by match: a match without its ranges cannot start.
void CheckDifficulty(const TableCheck& check, const ChallengeData& challenge) {
    const ChallengesDifficultyData* difficulty = challenge.Difficulty;
    // No difficulty is allowed, and the other modes work out their stats by formula, so neither
    // has ranges per match to check.
    if (!difficulty || difficulty->DifficultyType != Mode::Absolute)
        return;
    const std::size_t matches = challenge.ChallengePath().size();
    // More ranges than matches are fine: 5 ranges serve a path of 3, but 2 do not.
    check.Require(difficulty->ManualStatRanges.size() >= matches,
                  "'{}' has {} matches, and its difficulty '{}' ranges for only {}", challenge.Uid, matches,
                  difficulty->Uid, difficulty->ManualStatRanges.size());
    const Combat::StatDatabase& stats = Assets::Get<Combat::StatDatabase>();
    // Stops at the shorter of the two lists, so a path with too few ranges is not read past their
    // end. Messages count matches from 1, the index from 0.
    for (std::size_t match = 0; match < std::min(matches, difficulty->ManualStatRanges.size()); ++match) {
        const auto& ranges = difficulty->ManualStatRanges[match].ChallengeNode;
        for (const auto& range : ranges)
            check.Require(range.Stat && range.Range.max > 0, "match {} of '{}' has an opponent stat of 0", match + 1,
                          difficulty->Uid);
        // A match starts its opponent with every stat that the player has: one left out cannot be played.
        for (const Combat::StatData* stat : stats.PlayerStats)
            check.Require(std::ranges::any_of(ranges, [stat](const auto& range) { return range.Stat == stat; }),
                          "match {} of '{}' gives its opponent no '{}'", match + 1, difficulty->Uid, stat->Id);
    }
}

void CheckChallenge(const TableCheck& check, const ChallengeData& challenge) {
    // The look is tested before its font material, which is read through it.
    check.Require(challenge.VisualData && challenge.VisualData->FontMaterial, "the title of '{}' has no look",
                  challenge.Uid);
    check.Require(!challenge.ChallengePath().empty(), "'{}' has no path", challenge.Uid);
    for (std::size_t node = 0; node < challenge.ChallengePath().size(); ++node) {
        const ChallengePathNode& step = challenge.ChallengePath()[node];
        // Either kind of reward is enough for a node.
        check.Require(step.Reward || step.DynamicReward, "node {} of '{}' has no reward", node + 1, challenge.Uid);
    }
    // Reads as "if daily, then exactly one match"; other types pass whatever their length.
    check.Require(challenge.Type != ChallengeType::Daily || challenge.ChallengePath().size() == 1,
                  "the daily challenge '{}' is one match", challenge.Uid);
    const Game::ModeDatabase& modes = Assets::Get<Game::ModeDatabase>();
    // Indexed by the number of the ChallengeGameMode, so the order must follow the enum:
    // DailyWallSmash is 3 and picks the fourth id. A mode added to the enum needs its id here too,
    // or the index runs past the end.
    const std::string_view modeIds[] = {"", "deathmatch", "wall_smash", "daily_wall_smash"};
    check.Require(modes.GetModeById(modeIds[static_cast<int>(challenge.GameMode)]), "the mode of '{}' does not exist",
                  challenge.Uid);
    CheckDifficulty(check, challenge);
}

void CheckDatabase(const TableCheck& check, const ChallengesDatabase& database, ChallengeType type) {
    // FindById returns the first match, so a second challenge with the same id could not be found
    // by it.
    check.RequireUniqueIds(database.ChallengesList,
                           [](const ChallengeData* challenge) { return challenge->ChallengeId; });
    for (const ChallengeData* challenge : database.ChallengesList) {
        // A row carries its own type, which has to agree with the list that names it.
        check.Require(challenge->Type == type, "'{}' is listed with the challenges of another kind", challenge->Uid);
        CheckChallenge(check, *challenge);
    }
}

// A remote path is taken challenge by challenge: the service leaves out a challenge that does not exist or a node
// that cannot be granted, with a line each, and the hub opens with the rest. Only what no single item can answer for
// refuses the whole entry.
void CheckChallengesConfig(const TableCheck& check, const App::ChallengesConfigData& config) {
    // -1 leaves the threshold to the road or the event, as SetTrophyThreshold takes any negative
    // number; 0 is a real threshold.
    for (const App::ChallengeInfo& info : config.permanentChallengeSettings.challenges)
        check.Require(info.trophyRequired >= -1 && info.trophyRequired <= 1'000'000,
                      "the trophies that '{}' needs have to be -1 to 1000000", info.challengeId);
}

} // namespace

void AddChallengesConfigRules() {
    VornGames::Framework::Configs::ConfigRules<App::ChallengesConfigData>::Add(CheckChallengesConfig);
}

void CheckChallengesTables(std::vector<std::string>& problems) {
    CheckDatabase({problems, "data/challenges/permanent.json"}, Assets::Get<PermanentChallengesDatabase>(),
                  ChallengeType::Permanent);
    const TableCheck timed{problems, "data/challenges/timed.json"};
    // An event that names no challenge falls back on the first of this list, so there must be one.
    // The permanent list has no such fallback and may be empty.
    timed.Require(!Assets::Get<TimedChallengeSettingsData>().ChallengesList.empty(), "no timed challenge is listed");
    CheckDatabase(timed, Assets::Get<TimedChallengeSettingsData>(), ChallengeType::Timed);
    const TableCheck daily{problems, "data/challenges/daily.json"};
    daily.Require(!Assets::Get<DailyChallengeSettingsData>().ChallengesList.empty(), "no daily challenge is listed");
    CheckDatabase(daily, Assets::Get<DailyChallengeSettingsData>(), ChallengeType::Daily);
}

} // namespace Challenges
