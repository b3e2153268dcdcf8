#pragma once

#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "match/agents/AgentMovementController.h"
#include "match/agents/views/RagdollCharacter.h"
#include "match/time/TimeScaleData.h"

namespace Game {

/// Dresses an agent, and acts out what it does and suffers: running, swinging, flinching, falling and getting up.
class AgentViewController final : public BaseAgentViewController {
public:
    /// Takes the model over, in place of any other. The weapon moves along.
    void SetCharacterModel(Content::CharacterModelController& model);
    void SetTrail(const Template& trailTemplate);
    void SpawnWeapon(const Template& weaponTemplate);
    /// Throws the body away from the source, or straight up if that is absent.
    Task<> ActivateRagdoll(Ref<Node> source);

    void Awake() override;
    void Update() override;

private:
    void OnShootBegin();
    void OnContact(const ContactInfo& info);
    void OnDeflectSuccess(const AgentDeflectSuccessInfo& info);
    void ShowPerfectShot();
    void OnDamaged(const DamageInfo& info);
    void OnSmashed(const SmashInfo& info);
    Task<> StandUp();
    Quat GetFacing() const { return Math::LookRotation(_movement->Direction); }

    Inject<const AgentSettingsData> _settings{this};
    Ref<AgentController> _agent;
    Ref<AgentMovementController> _movement;

    Ref<Node> _rotatingModel;
    Ref<Node> _trailParent;
    Ref<Node> _shadowVisual;

    const AudioData* _shootSfx = nullptr;
    VfxTemplate _swingFxRight;
    VfxTemplate _swingFxLeft;
    VfxTemplate _ballContactVfx;
    OrderedMap<ShotType, const AudioData*> _shotSfx;
    Ref<Node> _perfectDeflectExtraVfx;
    /// The beat for which time holds its breath at a return.
    std::optional<TimeScaleData> _normalSlowMotion;

    VfxTemplate _hitVfx;
    Ref<Node> _hitSpawnPoint;
    Ref<Node> _perfectDamageVfx;
    const AudioData* _hurtSfx = nullptr;
    const AudioData* _smashSfx = nullptr;

    Ref<RagdollCharacter> _ragdoll;
    float _ragdollForce = 300;
    float _ragdollRadius = 230;

    bool _isBackhandNext = false;
    Ref<VfxController> _swingVfx;
    Ref<Node> _activeTrail;

    DESCRIBE(AgentViewController, (BaseAgentViewController), _agent, _movement, _rotatingModel, _trailParent,
             _shadowVisual, _shootSfx, _swingFxRight, _swingFxLeft, _ballContactVfx, _shotSfx, _perfectDeflectExtraVfx,
             _normalSlowMotion, _hitVfx, _hitSpawnPoint, _perfectDamageVfx, _hurtSfx, _smashSfx, _ragdoll,
             _ragdollForce, _ragdollRadius)
};

} // namespace Game
