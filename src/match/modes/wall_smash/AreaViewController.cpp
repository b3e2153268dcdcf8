#include "match/modes/wall_smash/AreaViewController.h"

#include "match/Effects.h"
#include "match/modes/wall_smash/AreaController.h"

namespace Game::WallSmash {

// Through the area's event rather than each wall's, so that walls built after this view are felt too.
void AreaViewController::Awake() {
    _area->OnWallDestroyed.Subscribe(this, &AreaViewController::OnWallDestroyed);
}

void AreaViewController::OnWallDestroyed(WallController& /*wall*/) const {
    _impulseSource->GenerateImpulse(_area->IsPlayer ? 1 : _otherAreaForce);
    if (_area->IsPlayer)
        Effects::Play(_destroyFeedbackData);
}

} // namespace Game::WallSmash
