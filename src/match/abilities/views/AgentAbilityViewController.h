/*
 * Declares the component that presents an ability on the character. It holds references and sounds
 * but no state of its own: whether the ability is ready is asked of _ability each time.
 */
#pragma once

#include "core/audio/AudioData.h"
#include "engine/render/cameras/ImpulseSource.h"
#include "match/abilities/AgentAbilityController.h"
#include "match/agents/AgentMovementController.h"

namespace Combat {

/// Shows an agent's ability on the character: it is ablaze while the meter is full, then winds up and strikes.
class AgentAbilityViewController final : public Component {
public:
    void Awake() override;

private:
    void OnCharging();
    void OnTriggered();
    void OnShoot();
    void WindUp();
    void ShowReady(bool isReady);
    // Has no effect while the view has no animator.
    void SetAnimationUnscaled(bool isUnscaled);

    // These four are used by Awake without a check, so they have to be assigned before it runs.
    Ref<Game::AgentController> _agent;
    Ref<Game::AgentMovementController> _movement;
    Ref<Game::BaseAgentViewController> _view;
    Ref<AgentAbilityController> _ability;
    Ref<Node> _abilityReadyFlameFX;
    Ref<Node> _abilityTriggerFX;
    // May be empty, in which case a shot does not shake the camera.
    OptionalRef<ImpulseSource> _shakeSource;
    const AudioData* _chargedSfx = nullptr;
    const AudioData* _triggerSfx = nullptr;
    const AudioData* _shootSfx = nullptr;
    const AudioData* _crowdSfx = nullptr;

    DESCRIBE(AgentAbilityViewController, (Component), _agent, _movement, _view, _ability, _abilityReadyFlameFX,
             _abilityTriggerFX, _shakeSource, _chargedSfx, _triggerSfx, _shootSfx, _crowdSfx)
};

} // namespace Combat
