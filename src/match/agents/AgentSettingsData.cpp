/*
 * Divides the swing ring into bands and translates both ways, from a distance to its shot and from
 * a shot to its distances. Both directions work out the order of good and perfect for themselves,
 * so a change to one has to be matched in the other.
 */
#include "match/agents/AgentSettingsData.h"

namespace Game {

namespace {

constexpr float BandGap = 0.01f;

} // namespace

ShotType AgentSettingsData::GetShotType(float normalizedDistance) const {
    const bool isPerfectInside = perfectDistance < goodDistance;
    if (normalizedDistance < lateDistance)
        return ShotType::Late;
    if (normalizedDistance <= std::min(perfectDistance, goodDistance))
        return isPerfectInside ? ShotType::Perfect : ShotType::Good;
    if (normalizedDistance <= std::max(perfectDistance, goodDistance))
        return isPerfectInside ? ShotType::Good : ShotType::Perfect;
    return ShotType::Early;
}

FloatRange AgentSettingsData::GetNormalizedRangeByShotType(ShotType shotType) const {
    const bool isPerfectInside = perfectDistance < goodDistance;
    switch (shotType) {
    case ShotType::Late: return {0, lateDistance};
    // With late at 0.2, perfect at 0.5 and good at 0.8, perfect runs from 0.21 to 0.5 and good
    // from 0.51 to 0.8.
    case ShotType::Perfect: return {(isPerfectInside ? lateDistance : goodDistance) + BandGap, perfectDistance};
    case ShotType::Good: return {(isPerfectInside ? perfectDistance : lateDistance) + BandGap, goodDistance};
    case ShotType::Early: return {std::max(perfectDistance, goodDistance) + BandGap, 1};
    }
    throw std::out_of_range{"shotType"};
}

} // namespace Game
