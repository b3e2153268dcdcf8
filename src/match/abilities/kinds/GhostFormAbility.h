/*
 * Declares an ability that lasts for a while after its shot, unlike one that ends with the ball.
 * It adds `CanPlay` to the targeting that it takes from the mode, and keeps what it needs to give
 * the model its own look back.
 */
#pragma once

#include "core/audio/AudioData.h"
#include "engine/render/models/ModelRenderer.h"
#include "match/abilities/AbilityController.h"

namespace Combat {

/// Turns the agent into a ghost for a while. It can still swing, but balls go right through it.
class GhostFormAbility final : public AbilityController {
public:
    // Asked in each frame of the main spell, so it should be cheap.
    std::function<bool()> CanPlay;

    void SetTargeting(const AbilityTargeting& targeting) override;

private:
    void OnInitialized() override;
    // Only the look is restored here; the base class reports the end right after this call.
    void OnDead() override { RestoreVisuals(); }
    void OnExecute(BallController& ball) override;
    Routine Haunt();
    void DressAsGhost();
    void RestoreVisuals();
    void BecomeSolid();

    Node& GetAura() const { return IsPlayer() ? *_ghostVFXPlayer : *_ghostVFXEnemy; }

    /// Seconds of play.
    float _ghostFormTime = 5;
    const Material* _ghostMaterialPlayer = nullptr;
    const Material* _ghostMaterialEnemy = nullptr;
    Ref<Node> _ghostVFXPlayer;
    Ref<Node> _ghostVFXEnemy;
    Ref<Node> _endAnticipationVFX;
    const AudioData* _ghostAudio = nullptr;
    const AudioData* _turnBackNormalAudio = nullptr;

    // Filled when the ghost look goes on and emptied when it comes off, so that each firing
    // records the materials afresh.
    OrderedMap<Ref<ModelRenderer>, const Material*> _ownMaterials;

    DESCRIBE(GhostFormAbility, (AbilityController), _ghostFormTime, _ghostMaterialPlayer, _ghostMaterialEnemy,
             _ghostVFXPlayer, _ghostVFXEnemy, _endAnticipationVFX, _ghostAudio, _turnBackNormalAudio)
};

} // namespace Combat
