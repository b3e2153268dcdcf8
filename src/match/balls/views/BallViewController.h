#pragma once

#include "app/configs/GameConfigs.h"
#include "core/audio/AudioData.h"
#include "core/feedback/VfxController.h"
#include "engine/render/cameras/ImpulseSource.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/render/effects/WorldText.h"
#include "engine/render/models/ModelRenderer.h"
#include "match/balls/IBallTargets.h"
#include "match/balls/movement/IMovement.h"

namespace Game {

/// Shows a ball: in the colour of the side it is after, under its attack, hopping along and squashed by what it meets.
class BallViewController final : public Component {
public:
    void SetViewState(bool isVisible);
    void RefreshColor();

    void RefreshAtkFromStat();
    /// In the warning colour if that much would finish the player.
    void RefreshAtkDisplay(int value);
    /// Counts up, or down, to the ball's attack.
    void AnimateAtkFrom(int from);

    void BallDeflectFeedback(Vec3 direction);
    void BallBounceGroundFeedback();

    void Awake() override;
    void Update() override;

private:
    void OnInitialized();
    void OnTargetChanged();
    void OnDeflected();
    void OnWallBounce(Vec3 normal);
    void OnDead();
    Routine CountAttack(int from);
    void Squash(Vec3 factors, float seconds);
    void Hop();

    Inject<IBallTargets> _agents{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<GameConfigs> _gameConfigs{this};
    Ref<BallController> _ball;
    Ref<IMovement> _movement;

    Ref<Node> _viewRoot;
    OptionalRef<Node> _ballShadow;
    Ref<ModelRenderer> _meshRenderer;
    /// For a ball that is after the player's team, and one that is not.
    const Material* _playerMat = nullptr;
    const Material* _opponentMat = nullptr;
    Ref<TrailRenderer> _trail;

    Ref<WorldText> _atkText;
    Color _normalAtkColor;
    Color _warningAtkColor;

    Ref<ImpulseSource> _impulseSource;
    float _deflectImpulseValue = 0;
    float _perfectImpulseValue = 0;
    float _deadImpulseValue = 0;
    Ref<Node> _hitFlashSprite;
    Ref<Node> _trailPerfectShot;
    const AudioData* _perfectShotSfx = nullptr;
    VfxTemplate _perfectKillVfx;
    const AudioData* _bounceSfx = nullptr;
    VfxTemplate _wallBounceVfx;

    Curve _heightCurve;
    float _maxHeight = 0;
    /// Radians a second.
    float _bounceFrequency = 0;

    Vec3 _fullScale{1};
    Vec3 _viewScale{1};
    float _bounceTime = 0;
    bool _wasFalling = false;
    RoutineHandle _animateAtkRoutine;

    DESCRIBE(BallViewController, (Component), _ball, _movement, _viewRoot, _ballShadow, _meshRenderer, _playerMat,
             _opponentMat, _trail, _atkText, _normalAtkColor, _warningAtkColor, _impulseSource, _deflectImpulseValue,
             _perfectImpulseValue, _deadImpulseValue, _hitFlashSprite, _trailPerfectShot, _perfectShotSfx,
             _perfectKillVfx, _bounceSfx, _wallBounceVfx, _heightCurve, _maxHeight, _bounceFrequency)
};

} // namespace Game
