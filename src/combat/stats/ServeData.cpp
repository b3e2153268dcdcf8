/*
 * Splits serve strength from 0 to 1 into four bands by three thresholds, and finds the speed
 * extremes among all serves.
 */
#include "combat/stats/ServeData.h"

namespace Game {

ServeType ServeData::GetServeType(float normalizedStrength) const {
    // Upper bounds are inclusive: with Weak at 0.3, a strength of 0.3 is still Weak.
    if (normalizedStrength <= Weak)
        return ServeType::Weak;
    if (normalizedStrength <= Regular)
        return ServeType::Regular;
    return normalizedStrength <= Strong ? ServeType::Strong : ServeType::Insane;
}

FloatRange ServeData::GetNormalizedStrengthByServeType(ServeType serveType) const {
    // Keeps neighbouring bands from sharing an edge: if Weak ends at 0.3, Regular begins at 0.301.
    constexpr float Gap = 0.001f;
    switch (serveType) {
    case ServeType::Weak: return {0, Weak};
    case ServeType::Regular: return {Weak + Gap, Regular};
    case ServeType::Strong: return {Regular + Gap, Strong};
    case ServeType::Insane: return {Strong + Gap, 1};
    }
    throw std::out_of_range{"serveType"};
}

void ServeData::OnRead(const Reader& reader) const {
    if (!std::ranges::is_sorted(std::array{0.0f, Weak, Regular, Strong, 1.0f}))
        reader.Fail("the bands have to rise from 0 to 1");
    if (CursorFullBarTime <= 0)
        reader.Fail("CursorFullBarTime has to be above 0");
}

float ServeDatabase::GetFastestServeSpeed() const {
    float fastest = 0;
    for (const ServeData* serve : ServeDataList)
        fastest = std::max(fastest, serve->SpeedMultiplierRange.max);
    return fastest;
}

// Compares top speeds, like the fastest. An empty list gives infinity here and 0 there, so callers
// must check that fastest exceeds slowest before dividing.
float ServeDatabase::GetSlowestServeSpeed() const {
    float slowest = std::numeric_limits<float>::infinity();
    for (const ServeData* serve : ServeDataList)
        slowest = std::min(slowest, serve->SpeedMultiplierRange.max);
    return slowest;
}

} // namespace Game
