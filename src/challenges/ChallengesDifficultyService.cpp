/*
 * Sizes the opponent of one match of a challenge. PopulateOpponentStats turns the match's place on
 * the path into a progress from 0 to 1 and picks the method for the difficulty's mode. Relative,
 * AbsoluteCurve and TrophyScale evaluate a curve band into one difficulty and share AssignStats,
 * differing in the base that they scale; the other two modes set their stats directly. TrophyScale
 * also writes to the save, so that later matches start from the same opponent.
 */
#include "challenges/ChallengesDifficultyService.h"

#include "app/economy/CurrencyDatabase.h"
#include "challenges/ChallengeData.h"
#include "challenges/ChallengesSave.h"
#include "combat/gear/GearUtility.h"
#include "combat/stats/StatData.h"
#include "core/currency/CurrencySave.h"
#include "progression/simulator/ProgressionSimulator.h"

namespace Challenges {

using Combat::StatData;
using Mode = ChallengesDifficultyData::DifficultyMode;

float CurveRange::Evaluate(float progress, float blend) const {
    const float lower = Lower.Evaluate(progress);
    // Blends first and multiplies last: curve values of 0.5 and 1 with blend 0.5 give 0.75, and a
    // multiplier of 2 makes that 1.5.
    return (lower + (Upper.Evaluate(progress) - lower) * blend) * Multiplier;
}

OpponentStats ChallengesDifficultyService::PopulateOpponentStats(const ChallengeData& challenge,
                                                                 const std::string& saveId,
                                                                 std::optional<int> matchIndex) {
    // The caller must pass a challenge that has a difficulty; one without is not handled here.
    const ChallengesDifficultyData& difficulty = *challenge.Difficulty;
    // A given index wins over the saved match, which is read in either case because value_or
    // evaluates its argument first.
    const int index = matchIndex.value_or(_challengesSave->GetCurrentMatch(saveId));
    const float progress = GetProgress(index, static_cast<int>(challenge.ChallengePath().size()));
    const auto value = [&](const ChallengesDifficultyData::StatRangeAndCurve& settings) {
        // Drawn once per opponent, so all of its scaled stats are high or low together.
        return settings.Curve.Evaluate(progress, Random::Shared().Range(0.0f, 1.0f));
    };
    OpponentStats result;
    switch (difficulty.DifficultyType) {
    case Mode::Relative:
        AssignStats(
            difficulty.RelativeMultiplierDifficulty,
            [this](const StatData* stat) { return _gearUtility->GetTotalStat(stat); },
            value(difficulty.RelativeMultiplierDifficulty), true, result);
        return result;
    case Mode::Absolute: return PopulateAbsolute(difficulty, index);
    case Mode::AbsoluteCurve:
        // The base of 0 matters only for stats without a range of their own, which end up at 0;
        // the four with a range take their value from it alone.
        AssignStats(
            difficulty.AbsoluteCurveDifficulty, [](const StatData*) { return 0.0f; },
            value(difficulty.AbsoluteCurveDifficulty), false, result);
        return result;
    case Mode::ProgressionSimulation: return PopulateSimulated();
    case Mode::TrophyScale: return PopulateTrophyScale(difficulty, saveId, value(difficulty.TrophyScaleDifficulty));
    }
    throw std::out_of_range{
        fmt::format("DifficultyType {} of '{}'", static_cast<int>(difficulty.DifficultyType), difficulty.Uid)};
}

float ChallengesDifficultyService::GetProgress(int matchIndex, int pathLength) {
    // The third of five matches, index 2, gives 2 / 4 = 0.5. A path of one match counts as its
    // last, which also avoids dividing by 0.
    return pathLength <= 1 ? 1.0f : static_cast<float>(matchIndex) / static_cast<float>(pathLength - 1);
}

float ChallengesDifficultyService::Remap(float difficulty, FloatRange range) {
    // A curve's multiplier can push the difficulty above 1; the clamp keeps the result within the
    // range. With 10 to 30, 0.25 gives 15 and 1.5 gives 30.
    const float d = std::clamp(difficulty, 0.0f, 1.0f);
    const float remapped = range.min + (range.max - range.min) * d;
    // Raised to the first end, then lowered to the second: a range the wrong way round gives its second end.
    return std::min(std::max(remapped, range.min), range.max);
}

float ChallengesDifficultyService::RoundHpToMultiples(float hp) {
    // The fraction is dropped before rounding up, so 10.9 becomes 10 while 11 becomes 20.
    const int whole = static_cast<int>(std::floor(hp));
    if (whole <= 10 || whole == 100)
        return static_cast<float>(whole);
    // Tens below 100 and fifties above it: 95 becomes 100, 101 becomes 150 and 151 becomes 200.
    const int step = whole < 100 ? 10 : 50;
    // Up to the next whole step.
    const int steps = (whole + step - 1) / step;
    return static_cast<float>(steps * step);
}

void ChallengesDifficultyService::AssignStats(const ChallengesDifficultyData::StatRangeAndCurve& settings,
                                              const std::function<float(const StatData*)>& base, float difficulty,
                                              bool multiply, OpponentStats& result) const {
    const auto scaled = [&](float own, FloatRange range) {
        const float factor = Remap(difficulty, range);
        // With a factor of 1.5, a base of 200 becomes 300 when multiplying; otherwise the stat is
        // 1.5 itself.
        return multiply ? own * factor : factor;
    };
    // Only the four stats named below are scaled; any other keeps its base. HP is rounded after
    // scaling: 140 at a factor of 1.25 is 175, which becomes 200.
    for (const StatData* stat : _statDatabase->PlayerStats) {
        float value = base(stat);
        if (stat == _statDatabase->Hp)
            value = RoundHpToMultiples(scaled(value, settings.HpRange));
        else if (stat == _statDatabase->Attack)
            value = scaled(value, settings.AtkRange);
        else if (stat == _statDatabase->BonusAttack)
            value = scaled(value, settings.PerfectRange);
        else if (stat == _statDatabase->Service)
            value = scaled(value, settings.ServiceRange);
        result.Set(stat, value);
    }
}

OpponentStats ChallengesDifficultyService::PopulateAbsolute(const ChallengesDifficultyData& difficulty,
                                                            int matchIndex) const {
    // The index counts from 0, so 3 ranges serve indexes 0 to 2, and the message names the match
    // from 1.
    if (matchIndex < 0 || matchIndex >= static_cast<int>(difficulty.ManualStatRanges.size()))
        throw std::out_of_range{
            fmt::format("Manual Stats not implemented for {0} at Match : {1}", difficulty.Uid, matchIndex + 1)};
    OpponentStats result;
    const auto& ranges = difficulty.ManualStatRanges[static_cast<std::size_t>(matchIndex)].ChallengeNode;
    // Goes by the player's stats, so a range for any other stat is ignored and a stat without a
    // range is not set.
    for (const StatData* stat : _statDatabase->PlayerStats) {
        for (const ChallengesDifficultyData::StatRange& range : ranges) {
            if (range.Stat != stat)
                continue;
            // Each range has its own draw, so one opponent may be strong in one stat and weak in
            // another.
            const float value = Random::Shared().Range(range.Range.min, range.Range.max);
            result.Set(stat, stat == _statDatabase->Hp ? RoundHpToMultiples(value) : value);
        }
    }
    return result;
}

OpponentStats ChallengesDifficultyService::PopulateSimulated() const {
    OpponentStats result;
    // Read anew on each call, so this opponent moves with the player's trophies. Its HP is taken
    // as simulated, without rounding.
    const int trophies = GetTrophies();
    for (const StatData* stat : _statDatabase->PlayerStats)
        result.Set(stat, _progressionSimulator->GetStatValue(stat, trophies).value);
    return result;
}

OpponentStats ChallengesDifficultyService::PopulateTrophyScale(const ChallengesDifficultyData& difficulty,
                                                               const std::string& saveId, float value) {
    OrderedMap<std::string, float> base = _challengesSave->GetTrophyScaleStats(saveId);
    // An empty result means that nothing has been stored under this `saveId` yet.
    if (base.size() == 0) {
        // The opponent of the first sizing stays the challenge's, however far the player has come since.
        const int trophies = GetTrophies();
        for (const StatData* stat : _statDatabase->PlayerStats)
            base.Set(stat->Id, _progressionSimulator->GetStatValue(stat, trophies).value);
        // Stores the stats before scaling, so each match scales the same base and factors do not
        // pile up from match to match.
        _challengesSave->UpdateTrophyScaleStats(saveId, base);
    }
    OpponentStats result;
    AssignStats(
        difficulty.TrophyScaleDifficulty,
        [&base](const StatData* stat) {
            // A stored opponent that lacks a stat cannot be scaled: the match does not start.
            const float* own = base.Find(stat->Id);
            if (!own)
                throw std::out_of_range{fmt::format("the stored opponent has no '{}'", stat->Id)};
            return *own;
        },
        value, true, result);
    return result;
}

int ChallengesDifficultyService::GetTrophies() const {
    // Trophies are held as a currency, so the count comes from the currency save under that
    // currency's `Uid`.
    return static_cast<int>(_currencySave->GetValue(_currencyDatabase->Trophy()->Uid));
}

} // namespace Challenges
