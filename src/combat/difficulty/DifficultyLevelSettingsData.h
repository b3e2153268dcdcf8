/*
 * Describes how stat ratios map to difficulty levels: each stat has an ordered list of levels,
 * each with a test that the ratio has to pass.
 */
#pragma once

#include "combat/stats/StatData.h"

namespace Combat {

// Kept from easiest to hardest, because the harder of two levels is found by comparing their
// values.
enum class DifficultyLevel { Easy, Medium, Hard, VeryHard };
DESCRIBE_ENUM(DifficultyLevel, Easy, Medium, Hard, VeryHard)

/// A test on the ratio of an opponent's stat to the player's.
struct IConditionalOperator {
    virtual ~IConditionalOperator() = default;
    virtual bool Holds(float ratio) const = 0;
};

struct GreaterThan : IConditionalOperator {
    float Value = 0;

    // Strict, so a ratio equal to Value does not pass.
    bool Holds(float ratio) const override { return ratio > Value; }

    DESCRIBE(GreaterThan, (), Value)
};

struct LesserThan : IConditionalOperator {
    float Value = 0;

    bool Holds(float ratio) const override { return ratio < Value; }

    DESCRIBE(LesserThan, (), Value)
};

struct Between : IConditionalOperator {
    FloatRange Range;

    // Both ends are included. With LesserThan 0.8 listed before Between 0.8 and 1.2, a ratio of
    // exactly 0.8 falls to the second.
    bool Holds(float ratio) const override { return Range.min <= ratio && ratio <= Range.max; }

    DESCRIBE(Between, (), Range)
};

struct DifficultyLevelRanges {
    DifficultyLevel Level = DifficultyLevel::Easy;
    std::shared_ptr<const IConditionalOperator> Value;

    DESCRIBE(DifficultyLevelRanges, (), Level, Value)
};

struct DifficultyStatRanges {
    // The type is qualified because the member takes the same name.
    const Combat::StatData* StatData = nullptr;
    /// The first that holds decides.
    std::vector<DifficultyLevelRanges> DifficultyLevelRangesList;

    DESCRIBE(DifficultyStatRanges, (), StatData, DifficultyLevelRangesList)
};

struct DifficultyLevelSettingsData : Asset {
    std::vector<DifficultyStatRanges> DifficultyRanges;

    DESCRIBE(DifficultyLevelSettingsData, (Asset), DifficultyRanges)
};

} // namespace Combat
