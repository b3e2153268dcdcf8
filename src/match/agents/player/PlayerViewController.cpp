/*
 * Polls the agent, its movement and the first active ball for the lasting indicators, and listens
 * to events for the momentary feedback. The last ring seen is kept as shared state: the drawing
 * and the flash after a stroke both measure from it.
 */
#include "match/agents/player/PlayerViewController.h"

#include "match/Effects.h"
#include "match/Ground.h"

namespace Game {

void PlayerViewController::Awake() {
    _agent->OnDeflectSuccess.Subscribe(this, &PlayerViewController::OnDeflectSuccess);
    _agent->OnSmashed.Subscribe(this, [this] { Effects::Play(_failFeedback); });
}

void PlayerViewController::Update() {
    // The ring is laid out again just when its radii have changed, as when the model grows.
    if (const FloatRange range = _agent->GetRadiusRange(); range != _currentRadiusRange)
        UpdateRadiusRangeView(range);

    _directionIndicator->SetActive(!Ground::IsZero(_movement->GetVelocity()));
    _directionIndicator->SetRotation(Math::LookRotation(_movement->Direction));

    if (_shootDirectionPreview) {
        const BallController* ball = _ballManager->GetFirstActiveBall();
        _shootDirectionPreview->SetActive(ball != nullptr);
        if (ball)
            _shootDirectionPreview->SetRotation(
                Math::LookRotation(Ground::Direction(_agent->GetPosition(), ball->GetPosition())));
    }
}

void PlayerViewController::UpdateRadiusRangeView(FloatRange range) {
    // Stored first, because `GetRingRadius` measures from it in the lines below.
    _currentRadiusRange = range;
    const float outer = GetRingRadius(_settings->perfectDistance);
    const float inner = GetRingRadius(_settings->GetNormalizedRangeByShotType(ShotType::Perfect).min);
    Effects::SetGroundRadius(*_radiusRangeView, outer);
    // The thickness is a share of the decal's own radius, not a world length: edges at 2 and 2.5
    // make it 0.2 of that radius.
    _perfectBand->thickness = _perfectBand->radius * (1 - inner / outer);
}

void PlayerViewController::OnDeflectSuccess(const AgentDeflectSuccessInfo& info) {
    Effects::Play(_shotFeedback.GetOr(info.ShotType, nullptr));
    _deflectedFeedbackRend->color = _deflectFeedbackColors.GetOr(info.ShotType, Color::White);
    // A late shot still gets its feedback and colour, but no flash.
    if (info.ShotType == ShotType::Late)
        return;
    // `AgentMovementController` turns `Direction` to the ball on this same event, so its handler
    // has to run earlier for the flash to point there.
    _deflectFeedbackFx->SetRotation(Math::LookRotation(_movement->Direction));
    _deflectFeedbackFx->SetLocalScale(Vec3{GetStrikeReach(info)});
    Effects::Restart(*_deflectFeedbackFx);
}

float PlayerViewController::GetStrikeReach(const AgentDeflectSuccessInfo& info) const {
    // An early shot reaches to the ball itself; the others reach to the outer end of their band,
    // wherever in it the ball was met.
    if (info.ShotType == ShotType::Early)
        return glm::distance(_agent->GetPosition(), info.Target->GetPosition());
    return GetRingRadius(_settings->GetNormalizedRangeByShotType(info.ShotType).max);
}

float PlayerViewController::GetRingRadius(float normalizedDistance) const {
    return Math::Lerp(_currentRadiusRange.min, _currentRadiusRange.max, normalizedDistance);
}

} // namespace Game
