/*
 * Turns the ball's events and state into what is seen and heard. Awake subscribes to the ball and
 * its walls; from then on the events drive colour, attack text, squashes, trails and sounds, while
 * Update rolls and hops the ball as long as its movement is enabled. The whole node's scale serves
 * the growth at the start, and the view root's scale the squashes, so the two tweens never write
 * the same value.
 */
#include "match/balls/views/BallViewController.h"

#include "app/meta/NumberUtils.h"
#include "engine/tween/Tweens.h"
#include "match/Effects.h"
#include "match/balls/movement/IWallBounce.h"

namespace Game {

namespace {

constexpr int CountingFrames = 10;
/// A ball that rolled as fast as it flies would be a blur.
constexpr float RollDegreesPerUnit = 55;

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

void BallViewController::Awake() {
    _wallBounceVfx.Preload(2);
    _perfectKillVfx.Preload(1);
    // Both scales are read before any tween runs, as growth and squashes return to them; read
    // later, they could be caught halfway.
    _fullScale = GetNode().GetLocalScale();
    _viewScale = _viewRoot->GetLocalScale();

    _ball->OnInitialized.Subscribe(this, &BallViewController::OnInitialized);
    _ball->OnTargetChanged.Subscribe(this, &BallViewController::OnTargetChanged);
    _ball->OnDeflected.Subscribe(this, &BallViewController::OnDeflected);
    _ball->OnDead.Subscribe(this, &BallViewController::OnDead);
    // A ball without such a component simply gets no bounce feedback.
    if (const Ref<IWallBounce> walls = GetNode().GetComponent<IWallBounce>())
        walls->OnBounce.Subscribe(this, &BallViewController::OnWallBounce);
}

void BallViewController::Update() {
    if (!_movement->IsEnabled())
        return;
    Node& mesh = _meshRenderer->GetNode();
    // Speed times frame time is the distance covered: at 10 units a second, a frame of 0.02
    // seconds covers 0.2 units and rolls 11 degrees.
    const float roll = RollDegreesPerUnit * _movement->GetSpeed() * Time::GetDeltaTime();
    // Multiplied from the left, the turn is about the parent's right axis, not the mesh's own;
    // normalizing keeps rounding errors from piling up over the frames.
    mesh.SetLocalRotation(glm::normalize(Math::AngleAxis(roll, Axis::Right) * mesh.GetLocalRotation()));
    if (_gameConfigs->GetSettings().bounceVisualEnabled)
        Hop();
}

void BallViewController::Hop() {
    // Maps the sine from -1..1 to 0..1 for the curve, so a _bounceTime of 0 starts at 0.5, the
    // middle of the curve.
    const float height = _heightCurve.Evaluate((std::sin(_bounceTime * _bounceFrequency) + 1) / 2) * _maxHeight;
    const bool isFalling = height < _viewRoot->GetLocalPosition().y;
    // A landing is the first frame that no longer falls. With no time passing the height stands
    // still, which would look like one, hence the check of the frame time.
    if (std::exchange(_wasFalling, isFalling) && !isFalling && Time::GetDeltaTime() > 0)
        BallBounceGroundFeedback();
    _viewRoot->SetLocalPosition(Axis::Up * height);
    _bounceTime += Time::GetDeltaTime();
}

void BallViewController::SetViewState(bool isVisible) {
    _viewRoot->SetActive(isVisible);
    _atkText->SetEnabled(isVisible);
    if (_ballShadow)
        _ballShadow->SetActive(isVisible);
}

void BallViewController::RefreshColor() {
    // Compares teams, not ids, so a ball after a teammate has the player's colour too.
    const bool isAfterPlayer =
        _agents->GetTeamIdByAgentId(_ball->TargetAgentId) == _agents->GetTeamIdByAgentId(_agents->GetCurrentId());
    _meshRenderer->material = isAfterPlayer ? _playerMat : _opponentMat;
    _trail->tint = _meshRenderer->material->color;
}

void BallViewController::RefreshAtkFromStat() {
    // A count still running would overwrite the text in the next frame.
    _animateAtkRoutine.Stop();
    RefreshAtkDisplay(Floor(_ball->GetAttack()));
}

void BallViewController::RefreshAtkDisplay(int value) {
    const float playerHp = _agents->GetAgentStats(_agents->GetCurrentId()).GetStatValue(_statDatabase->Hp);
    _atkText->text = value == 0 ? "" : NumberUtils::FormatNumber(value);
    // Equality warns: 50 health against an attack of 50 gets the warning colour.
    _atkText->color = playerHp > static_cast<float>(value) ? _normalAtkColor : _warningAtkColor;
}

void BallViewController::AnimateAtkFrom(int from) {
    _animateAtkRoutine.Stop();
    _animateAtkRoutine = StartRoutine(CountAttack(from));
}

Routine BallViewController::CountAttack(int from) {
    const int to = Floor(_ball->GetAttack());
    for (int frame = 0; frame < CountingFrames; ++frame) {
        // From 10 to 30, frame 0 shows 10, frame 5 shows 20 and frame 9 shows 28; the call after
        // the loop shows the final 30.
        RefreshAtkDisplay(from + Floor(static_cast<float>((to - from) * frame) / CountingFrames));
        co_await Wait::NextFrame();
    }
    RefreshAtkDisplay(to);
    // Finishes an earlier punch first, so that the new one does not start from a swollen scale.
    Tweens::Complete(&_atkText->GetNode());
    Tweens::PunchScale(&_atkText->GetNode(), Vec3{0.5f}, 0.5f);
}

void BallViewController::BallDeflectFeedback(Vec3 direction) {
    _viewRoot->SetRotation(Math::LookRotation(direction));
    Squash({1, 1, 2.5f}, 0.3f);
}

void BallViewController::BallBounceGroundFeedback() {
    Squash({1.5f, 0.2f, 1.5f}, 0.6f);
}

void BallViewController::Squash(Vec3 factors, float seconds) {
    Tweens::Kill(_viewRoot);
    // Starts from the stored scale, so squashes in quick succession do not multiply.
    _viewRoot->SetLocalScale(_viewScale * factors);
    Tweens::Scale(_viewRoot, _viewScale, seconds).SetEase(Ease::OutBack);
}

void BallViewController::OnInitialized() {
    // Not to the scale it has now: a ball that ended while it was still growing would stay small for good.
    Tweens::Kill(&GetNode());
    GetNode().SetLocalScale(Vec3{0.01f});
    Tweens::Scale(&GetNode(), _fullScale, 1).SetEase(Ease::OutBack);

    RefreshAtkFromStat();
    RefreshColor();
    SetViewState(true);
    _hitFlashSprite->SetActive(false);
    _bounceTime = 0;
    _wasFalling = false;
    _viewRoot->SetLocalPosition({});
    _trail->Clear();
}

void BallViewController::OnTargetChanged() {
    const bool isPerfect = _ball->ShotType == ShotType::Perfect;
    RefreshColor();
    // In its new colour, the way it came would seem to be the way it goes.
    _trail->Clear();
    _impulseSource->GenerateImpulse(isPerfect ? _perfectImpulseValue : _deflectImpulseValue);
    _trailPerfectShot->SetActive(false);
    _trailPerfectShot->SetActive(isPerfect);
    if (isPerfect)
        Effects::Play(_perfectShotSfx);
    Effects::Restart(*_hitFlashSprite);
}

void BallViewController::OnDeflected() {
    RefreshAtkFromStat();
    BallDeflectFeedback(_ball->GetDirection());
    _bounceTime = 0;
    // The hop restarts at another height; without this, a jump upwards in mid-fall would count as
    // a landing.
    _wasFalling = false;
}

void BallViewController::OnWallBounce(Vec3 normal) {
    Effects::Play(_bounceSfx);
    // The normal points away from the wall, so the contact lies one radius against it: a ball at x
    // 5 with radius 0.5 and a normal of -1 along x touches at 5.5.
    Effects::Spawn(_wallBounceVfx, _ball->GetPosition() - normal * _ball->GetRadius(), normal);
    BallDeflectFeedback(normal);
}

void BallViewController::OnDead() {
    // Still active only if the last change of target came from a perfect shot, so it has to be
    // read before it is switched off below.
    if (_trailPerfectShot->IsActive())
        _perfectKillVfx.Play(_ball->GetPosition());
    _trailPerfectShot->SetActive(false);
    _impulseSource->GenerateImpulse(_deadImpulseValue);
    SetViewState(true);
}

} // namespace Game
