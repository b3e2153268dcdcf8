#pragma once

#include "challenges/ChallengesDifficultyData.h"

// clang-format off
namespace Combat { class GearUtility; class ProgressionSimulator; struct StatDatabase; }
namespace Core { class CurrencySave; }
namespace App { struct CurrencyDatabase; }
// clang-format on

namespace Challenges {

struct ChallengeData;
class ChallengesSave;

using OpponentStats = OrderedMap<const Combat::StatData*, float>;

/// Sizes a challenge's opponent for the match that the player is to play next on its path.
class ChallengesDifficultyService : public Object {
public:
    /// Fresh draws on every call, so two calls differ. Needs a challenge with a difficulty; `saveId` names its entry,
    /// and `matchIndex`, when given, the match to size in place of the next one. Throws `std::out_of_range` in
    /// `Absolute` mode for a match that has no ranges, so that no match starts with an opponent nobody designed.
    OpponentStats PopulateOpponentStats(const ChallengeData& challenge, const std::string& saveId,
                                        std::optional<int> matchIndex = {});

    /// Where the next match stands on the path: 0 at the first, 1 at the last and for a path of one.
    static float GetProgress(int matchIndex, int pathLength);
    /// Clamps to the range; a range whose ends are the wrong way round gives its `max`.
    static float Remap(float difficulty, FloatRange range);
    /// Opponents' health reads as a round number: steps of 10 up to 100, of 50 above.
    static float RoundHpToMultiples(float hp);

    void AssignStats(const ChallengesDifficultyData::StatRangeAndCurve& settings,
                     const std::function<float(const Combat::StatData*)>& base, float difficulty, bool multiply,
                     OpponentStats& result) const;

private:
    OpponentStats PopulateAbsolute(const ChallengesDifficultyData& difficulty, int matchIndex) const;
    OpponentStats PopulateSimulated() const;
    OpponentStats PopulateTrophyScale(const ChallengesDifficultyData& difficulty, const std::string& saveId,
                                      float value);
    int GetTrophies() const;

    Inject<ChallengesSave> _challengesSave{this};
    Inject<Combat::GearUtility> _gearUtility{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<Combat::ProgressionSimulator> _progressionSimulator{this};
};

} // namespace Challenges
