#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Curve.h"

namespace Game {

enum class ServeType { Weak, Regular, Strong, Insane };
DESCRIBE_ENUM(ServeType, Weak, Regular, Strong, Insane)

/// A way of serving: how its cursor runs, and what a strength from 0 to 1 does to the ball.
struct ServeData : Asset {
    std::string Id;
    std::string Title;
    std::string Description;
    Curve SpeedMultiplierCurve;
    FloatRange SpeedMultiplierRange;
    Curve AtkMultiplierCurve;
    FloatRange AtkMultiplierRange;
    /// Seconds from the bottom of the bar to its top.
    float CursorFullBarTime = 1;
    Curve CursorSpeedCurve;
    /// The upper ends of the first three bands of strength.
    float Weak = 0;
    float Regular = 0;
    float Strong = 0;

    ServeType GetServeType(float normalizedStrength) const;
    FloatRange GetNormalizedStrengthByServeType(ServeType serveType) const;

    void OnRead(const Reader& reader) const;

    DESCRIBE(ServeData, (Asset), Id, Title, Description, SpeedMultiplierCurve, SpeedMultiplierRange, AtkMultiplierCurve,
             AtkMultiplierRange, CursorFullBarTime, CursorSpeedCurve, Weak, Regular, Strong)
};

struct ServeDatabase : Asset {
    std::vector<const ServeData*> ServeDataList;

    /// Both compare the serves at their full strength.
    float GetFastestServeSpeed() const;
    float GetSlowestServeSpeed() const;

    DESCRIBE(ServeDatabase, (Asset), ServeDataList)
};

} // namespace Game
