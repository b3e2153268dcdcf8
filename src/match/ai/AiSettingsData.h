#pragma once

#include "combat/stats/StatData.h"

namespace Game {

/// A number that depends on the computer's skill, authored as its values at skill 0 and at skill 1.
struct BySkill {
    Vec2 ends;

    float At(float skill) const { return Math::Lerp(ends.x, ends.y, skill); }
    void Read(const Reader& reader) { ReadInto(reader, ends); }
};

/// How the computer plays one kind of match. Chances run from 0 to 1.
struct AiSettingsData : Asset {
    struct StatRange {
        const Combat::StatData* StatData = nullptr;
        FloatRange Range;
        float MinValue = 0;

        DESCRIBE(StatRange, (), StatData, Range, MinValue)
    };

    std::vector<StatRange> _statRange;
    float ShootCooldownMultiplier = 1;

    /// Of standing still instead of picking a new place to go, which it does every `DirectionChangeTime` seconds.
    float IdleChance = 0;
    FloatRange DirectionChangeTime;

    BySkill LateAfterInsaneServeChance;
    /// Below this skill it may make a plain good shot, which it would otherwise seldom manage.
    float NormalShotSkillThreshold = 0;
    float NormalShotChance = 0;

    // The ways to miss a ball.

    /// An ability's shot. This one is authored the other way round, from skill 1 to skill 0.
    BySkill AbilityChance;
    /// A rally of that many strokes.
    BySkill ComboThreshold;
    BySkill ComboChance;
    /// A ball of that speed.
    float SpeedThreshold = 0;
    BySkill SpeedChance;
    /// Any ball, below that skill.
    float RandomMissThreshold = 0;
    float RandomMissChance = 0;

    /// The degrees by which it will turn a shot, past an obstacle or towards a pick-up.
    float MaxAngleCorrection = 0.45f;
    LayerMask ObstacleLayer;
    /// Of *not* aiming at a pick-up or a gate.
    BySkill PickUpChance;

    // Both throw for a stat that has no row.
    FloatRange GetStatRange(const Combat::StatData* stat) const { return GetRow(stat).Range; }
    float GetMinValue(const Combat::StatData* stat) const { return GetRow(stat).MinValue; }

    DESCRIBE(AiSettingsData, (Asset), _statRange, ShootCooldownMultiplier, IdleChance, DirectionChangeTime,
             LateAfterInsaneServeChance, NormalShotSkillThreshold, NormalShotChance, AbilityChance, ComboThreshold,
             ComboChance, SpeedThreshold, SpeedChance, RandomMissThreshold, RandomMissChance, MaxAngleCorrection,
             ObstacleLayer, PickUpChance)

private:
    const StatRange& GetRow(const Combat::StatData* stat) const {
        const auto row = std::ranges::find(_statRange, stat, &StatRange::StatData);
        if (row == _statRange.end())
            throw std::out_of_range{fmt::format("The computer has no range for the stat '{}'", stat->Id)};
        return *row;
    }
};

} // namespace Game
