#pragma once

#include "core/toolbox/values/UniqueDataAsset.h"
#include "engine/animation/Curve.h"

namespace Combat {
struct StatData;
}

namespace Challenges {

/// A band over a path's progress, 0 at its first match and 1 at its last: `{ "Lower": "0 0, 1 1", "Upper": "1" }`.
struct CurveRange {
    Curve Lower{{0, 0}, {1, 1}};
    Curve Upper{{0, 1}, {1, 1}};
    float Multiplier = 1;

    /// `blend` 0 is the lower curve and 1 the upper one.
    float Evaluate(float progress, float blend) const;

    DESCRIBE(CurveRange, (), Lower, Upper, Multiplier)
};

/// How hard a challenge's opponent is, and how that grows along its path.
struct ChallengesDifficultyData : UniqueDataAsset {
    enum class DifficultyMode : std::int32_t {
        /// A multiple of the player's own stats.
        Relative = 0,
        /// A range per stat for every match of the path.
        Absolute = 1,
        /// Stats along curves, whatever the player has.
        AbsoluteCurve = 2,
        /// The opponent that the balance simulator expects at the player's trophies.
        ProgressionSimulation = 3,
        /// A multiple of that simulated opponent, fixed the first time the challenge is sized.
        TrophyScale = 4,
    };

    /// What a stat is at difficulty 0 (`min`) and 1 (`max`), and the difficulty along the path.
    struct StatRangeAndCurve {
        FloatRange AtkRange;
        FloatRange HpRange;
        FloatRange PerfectRange;
        FloatRange ServiceRange;
        CurveRange Curve;

        DESCRIBE(StatRangeAndCurve, (), AtkRange, HpRange, PerfectRange, ServiceRange, Curve)
    };

    struct StatRange {
        const Combat::StatData* Stat = nullptr;
        FloatRange Range;

        DESCRIBE(StatRange, (), Stat, Range)
    };

    /// The ranges of one match.
    struct ChallengeStatRange {
        std::vector<StatRange> ChallengeNode;

        DESCRIBE(ChallengeStatRange, (), ChallengeNode)
    };

    DifficultyMode DifficultyType = DifficultyMode::Relative;
    /// The computer's skill along the path, drawn between the two curves.
    CurveRange SkillRangeCurve;
    /// One for each match of the path, in `Absolute` mode.
    std::vector<ChallengeStatRange> ManualStatRanges;
    StatRangeAndCurve RelativeMultiplierDifficulty;
    StatRangeAndCurve AbsoluteCurveDifficulty;
    StatRangeAndCurve TrophyScaleDifficulty;

    DESCRIBE(ChallengesDifficultyData, (UniqueDataAsset), DifficultyType, SkillRangeCurve, ManualStatRanges,
             RelativeMultiplierDifficulty, AbsoluteCurveDifficulty, TrophyScaleDifficulty)
};
DESCRIBE_ENUM(ChallengesDifficultyData::DifficultyMode, Relative, Absolute, AbsoluteCurve, ProgressionSimulation,
              TrophyScale)

} // namespace Challenges
