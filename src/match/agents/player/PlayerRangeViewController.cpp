/*
 * Redraws the decals on every update from the agent's current swing ring, so they follow its
 * growth.
 */
#include "match/agents/player/PlayerRangeViewController.h"

namespace Game {

void PlayerRangeViewController::Update() {
    const FloatRange ring = _agent->GetRadiusRange();
    const auto show = [&](GroundDecal& decal, ShotType shotType) {
        const FloatRange band = _settings->GetNormalizedRangeByShotType(shotType);
        // On a ring from 1 to 3, a band from 0.5 to 0.8 gets radius 2.6 and thickness 0.6.
        decal.radius = Math::Lerp(ring.min, ring.max, band.max);
        decal.thickness = decal.radius - Math::Lerp(ring.min, ring.max, band.min);
    };
    show(*_earlyGroup, ShotType::Early);
    show(*_goodGroup, ShotType::Good);
    show(*_perfectGroup, ShotType::Perfect);
    show(*_lateGroup, ShotType::Late);
    _failGroup->radius = ring.min;
    // As thick as its radius, which fills the disc to the centre.
    _failGroup->thickness = ring.min;
}

} // namespace Game
