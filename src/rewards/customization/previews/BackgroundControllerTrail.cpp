#include "rewards/customization/previews/BackgroundControllerTrail.h"

#include "app/components/character/RandomIdleBreak.h"
#include "content/models/CharacterModelController.h"
#include "content/models/CharacterTemplates.h"
#include "engine/tween/Tweens.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"

namespace Main {

using CustomizationSystem::CostumeData;
using CustomizationSystem::TrailData;

namespace {

/// How far ahead on the loop, as a share of it, the runner looks to face the way it goes.
constexpr float LookAhead = 0.01f;

} // namespace

void BackgroundControllerTrail::OnReady() {
    StartRoutine(StartWhenServiceReady());
}

void BackgroundControllerTrail::OnDestroy() {
    BackgroundController::OnDestroy();
    _pathTween.Kill();
}

Routine BackgroundControllerTrail::StartWhenServiceReady() {
    co_await Wait::Until([this] { return _customizationService->IsReady(); });
    _activeCostume = _customizationService->GetActiveCostume();
    UpdateCharacterModelAsync(_activeCostume).Forget();
    FollowEquippedWeapon();
    _customizationService->OnActiveCostumeChanged.Subscribe(this, &BackgroundControllerTrail::OnActiveCostumeChanged);
    _isReady = true;
}

void BackgroundControllerTrail::OnActiveCostumeChanged(const std::string& id) {
    if (_activeCostume && _activeCostume->Id == id)
        return;
    _activeCostume = _customizationService->GetActiveCostume();
    UpdateCharacterModelAsync(_activeCostume).Forget();
}

// The match model, since a trail is seen behind a character that runs.
Task<> BackgroundControllerTrail::UpdateCharacterModelAsync(const CostumeData* costume) {
    const CostumeData* fallback = _customizationDatabase->defaultCostume;
    if (!costume)
        costume = fallback;
    const Template* source =
        co_await Content::LoadCharacterTemplate(_models, costume->ModelAsset, fallback->ModelAsset);
    if (_modelInstance)
        _modelInstance->GetNode().Destroy();
    if (!source)
        co_return;
    _modelInstance = source->Instantiate(modelRoot)->GetComponent<Content::CharacterModelController>();
    SpreadLayer();
    if (!_modelInstance)
        co_return;
    StartRoutine(UpdateEquippedWeapon());
    // A screen may have asked for a trail while the model was on its way, or the costume changed under it.
    if (_shownTrail)
        UpdateTrail(_shownTrail);
}

void BackgroundControllerTrail::UpdateTrail(const TrailData* trail) {
    _shownTrail = trail;
    RememberShown(trail);
    if (!_modelInstance || !trail)
        return;
    if (_trailInstance)
        _trailInstance->Destroy();
    _trailInstance = trail->Model->Instantiate(modelRoot);
    // The trail keeps its authored size whatever the model root's scale.
    _trailInstance->SetLocalScale(Vec3{1 / modelRoot->GetLocalScale().x});
    SpreadLayer();
    ShowRunning();
}

// Legs going, and no idle fidgets in the middle of the run.
void BackgroundControllerTrail::ShowRunning() const {
    const Ref<Animator> animator = _modelInstance->GetAnimator();
    if (!animator)
        return;
    if (const auto idleBreak = animator->GetNode().GetComponent<Utils::RandomIdleBreak>())
        idleBreak->SetIdleBreakChance(0);
    animator->SetBool("IsGrounded", true);
    animator->SetFloat("HorizontalSpeed", speed);
}

// Every screen that shows the trail sets it running.
void BackgroundControllerTrail::ShowAgain(const CustomizationSystem::CosmeticData& item) {
    const auto* trail = dynamic_cast<const TrailData*>(&item);
    if (!trail)
        return;
    SetActiveTrail(true);
    UpdateTrail(trail);
}

void BackgroundControllerTrail::SetActiveTrail(bool active) {
    _trailActive = active;
    if (!_activeTrail)
        _activeTrail = _customizationService->GetActiveTrailData();
    UpdateTrail(_activeTrail);
    if (active) {
        _customizationService->OnActiveTrailChanged.Subscribe(this, &BackgroundControllerTrail::OnActiveTrailChanged);
        StartRunning();
    } else {
        _customizationService->OnActiveTrailChanged.Unsubscribe(this, &BackgroundControllerTrail::OnActiveTrailChanged);
        _pathTween.Complete();
        _pathTween.Kill();
    }
}

void BackgroundControllerTrail::OnActiveTrailChanged(const std::string& id) {
    if (_activeTrail && _activeTrail->Id == id)
        return;
    _activeTrail = _customizationService->GetActiveTrailData();
    UpdateTrail(_activeTrail);
}

void BackgroundControllerTrail::StartRunning() {
    _pathTween.Kill();
    if (waypoints.size() < 2)
        return;
    Spline loop = Spline::CatmullRom(waypoints, true);
    const float seconds = loop.GetLength() / speed;
    _pathTween = Tweens::MoveAlongLocal(rotationRoot, std::move(loop), seconds, LookAhead)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1)
                     .OnKill(this, [this] { rotationRoot->SetLocalPosition(waypoints.front()); });
}

} // namespace Main
