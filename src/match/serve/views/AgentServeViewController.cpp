/*
 * Answers the events of `AgentServeController` with animation, sound and effects. A serve in the
 * top band also gets a pooled trail, which hangs on the ball until `OnServeAnswered` sends it
 * back.
 */
#include "match/serve/views/AgentServeViewController.h"

#include "core/toolbox/pools/InstancePool.h"

namespace Game {

namespace {

constexpr float SecondsToTakeStance = 0.05f;

// The first match wins. With `Weak` and the start of the regular band at 0.2 and `Strong` at 0.8,
// 0.1 fails, 0.5 is normal and 0.9 is strong.
std::string_view GetAnimation(const ServeData& serve, float strength) {
    if (strength > 0 && strength < serve.Weak)
        return "ServiceFail";
    if (strength > serve.GetNormalizedStrengthByServeType(ServeType::Regular).min && strength < serve.Strong)
        return "ServiceNormal";
    return "ServiceStrong";
}

} // namespace

void AgentServeViewController::Awake() {
    _serveController->OnPrepare.Subscribe(this, &AgentServeViewController::OnPrepare);
    _serveController->OnServe.Subscribe(this, &AgentServeViewController::OnServe);
    _serveController->OnServeAnswered.Subscribe(this, &AgentServeViewController::RemoveTrail);
}

void AgentServeViewController::OnPrepare() {
    if (const Ref<Animator> animator = _view->GetAnimator())
        animator->CrossFade("ServiceStart", SecondsToTakeStance);
}

void AgentServeViewController::OnServe(const ServeInfo& info) {
    const ServeData& serve = _serveController->GetServeData();
    _view->PlayAnimation(GetAnimation(serve, info.NormalizedStrength));
    if (_shootSfx)
        _shootSfx->Play();
    if (info.NormalizedStrength >= serve.GetNormalizedStrengthByServeType(ServeType::Insane).min)
        Celebrate(*info.Target);
}

void AgentServeViewController::Celebrate(BallController& ball) {
    if (_trailTemplate) {
        // Ending the previous boost raises `OnServeAnswered` before this serve's `OnServe`, which
        // frees `_trail` for a new node.
        _trail = System<SimplePool>().Get(*_trailTemplate, ball.GetPosition());
        _trail->SetParent(&ball.GetNode());
        // Puts the trail at the ball's own origin, so that it moves along with it.
        _trail->SetLocalPosition({});
    }
    if (_shakeSource)
        _shakeSource->GenerateImpulse();
    if (_crowdSfx)
        _crowdSfx->Play();
}

void AgentServeViewController::RemoveTrail() {
    // Most serves have no trail, and emptying the field first keeps a second call from returning
    // the same node twice.
    if (const Ref<Node> trail = std::exchange(_trail, nullptr)) {
        System<SimplePool>().Put(trail);
        trail->SetParent(nullptr);
    }
}

} // namespace Game
