/*
 * Fills three tallies from two events of the player: a successful deflect counts its shot type and
 * input type, a shot input counts its fingers. AddToParameters writes them out as JSON.
 */
#include "match/tracking/PlayerDeflectCounter.h"

#include "match/input/PlayerShootInputController.h"

namespace Game {

void PlayerDeflectCounter::OnAgentsCreated() {
    _agentManager->Current->OnDeflectSuccess.Subscribe(this, [this](const AgentDeflectSuccessInfo& info) {
        _hits.Count(info.ShotType);
        _inputs.Count(info.Direction ? InputType::Swipe : InputType::Release);
    });
    // Counted for each shot input whether or not it deflects a ball, so this total can differ from
    // the other two.
    GetPlayerComponent<PlayerShootInputController>().Shoot.Subscribe(this, [this](const PlayerShootInfo& info) {
        _fingers.Count(info.FingerCount == 1 ? FingerType::Single : FingerType::Multiple);
    });
}

void PlayerDeflectCounter::AddToParameters(VornGames::Framework::Analytics::Parameters& destination) const {
    destination.Set(HitTypeKey, _hits.ToJson());
    destination.Set(InputTypeKey, _inputs.ToJson());
    destination.Set(FingerTypeKey, _fingers.ToJson());
}

} // namespace Game
