#pragma once

#include "content/models/IRendererProvider.h"
#include "core/feedback/CameraShakeData.h"
#include "core/feedback/FeedbackData.h"
#include "core/feedback/VfxController.h"
#include "engine/tween/Tweens.h"
#include "match/agents/views/BaseAgentViewController.h"

namespace Kto::ActionGame {

enum class ScaleMode { Punch, Shake };
DESCRIBE_ENUM(ScaleMode, Punch, Shake)

/// Makes the damageable on its node flash, wobble and be heard and felt when it is hurt or dies. Every sound, pulse,
/// shake and effect may be left out.
class DamageFeedbackController final : public Component {
public:
    void Start() override;
    void OnEnable() override { ResetHitFlash(); }

private:
    void OnDamaged();
    void OnDead();
    void HitFlash();
    void ResetHitFlash();
    void ApplyFlash(float strength) const;
    void Wobble() const;

    Color _hitColor{1, 0, 0, 1};
    float _hitColorDuration = 0.3f;
    Ease _hitEase = Ease::InCubic;
    /// The flash is added as light, instead of covering the model's colours.
    bool _emissionEnabled = false;
    /// Seconds after a hit in which others pass without feedback.
    float _cooldownBeforeFeedback = 0;

    ScaleMode _scaleMode = ScaleMode::Punch;
    float _scaleStrength = 0.5f;
    float _scaleDuration = 0.25f;
    int _scaleVibrato = 3;
    Ease _scaleEase = Ease::OutQuad;

    const CameraShakeData* _hitShake = nullptr;
    const CameraShakeData* _deathShake = nullptr;
    const AudioData* _hitAudioData = nullptr;
    const AudioData* _deadAudioData = nullptr;
    const FeedbackData* _hitFeedback = nullptr;
    const FeedbackData* _deadFeedback = nullptr;
    VfxTemplate _hitVfx;
    VfxTemplate _deathVfx;
    OptionalRef<Node> _hitPoint;

    Ref<Game::BaseAgentViewController> _view;
    Ref<Content::IRendererProvider> _rendererProvider;
    Tween _flash;
    double _cooldownEnd = 0;

    DESCRIBE(DamageFeedbackController, (Component), _hitColor, _hitColorDuration, _hitEase, _emissionEnabled,
             _cooldownBeforeFeedback, _scaleMode, _scaleStrength, _scaleDuration, _scaleVibrato, _scaleEase, _hitShake,
             _deathShake, _hitAudioData, _deadAudioData, _hitFeedback, _deadFeedback, _hitVfx, _deathVfx, _hitPoint)
};

} // namespace Kto::ActionGame
