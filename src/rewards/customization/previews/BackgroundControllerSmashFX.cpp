/*
 * Runs a looping tween sequence in which a ball flies along a curve, gives way to an effect and a
 * text where it meets the dummy, and starts again after a pause. UpdateSmashFX builds the sequence
 * for one effect; within it Smash hides ball and dummy, and ResetThrow brings them back for the
 * next round. SetActiveSmash starts and stops the loop, and in between listens for a change of the
 * worn effect. Killing the sequence also resets the scene.
 */
#include "rewards/customization/previews/BackgroundControllerSmashFX.h"

#include "core/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/DecalController.h"
#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"

#include <numeric>

namespace Main {

using CustomizationSystem::SmashFXData;

namespace {

/// Where the ball waits before each throw, in front of the dummy.
constexpr Vec3 BallStart{0, 0, 20};
constexpr float FlightSeconds = 1;

} // namespace

float BackgroundControllerSmashFX::GetSmashPause(std::span<const float> particleDurations) {
    // Durations of 0.5 and 1.2 give a pause of 1.7 seconds, 2 and 2.5 are cut to 3, and an empty
    // list gives 0.
    return std::min(std::accumulate(particleDurations.begin(), particleDurations.end(), 0.0f), LongestPause);
}

void BackgroundControllerSmashFX::OnReady() {
    StartRoutine(StartWhenServiceReady());
}

void BackgroundControllerSmashFX::OnDestroy() {
    BackgroundController::OnDestroy();
    _smashTween.Kill();
}

Routine BackgroundControllerSmashFX::StartWhenServiceReady() {
    co_await Wait::Until([this] { return _customizationService->IsReady(); });
    _isReady = true;
}

// Every screen that shows the smash sets its loop going.
void BackgroundControllerSmashFX::ShowAgain(const CustomizationSystem::CosmeticData& item) {
    const auto* smashFX = dynamic_cast<const SmashFXData*>(&item);
    if (!smashFX)
        return;
    // Turning the loop on starts the remembered effect, so the one to bring back has to come
    // second or it would be replaced.
    SetActiveSmash(true);
    UpdateSmashFX(smashFX);
}

void BackgroundControllerSmashFX::SetActiveSmash(bool active) {
    if (active) {
        _customizationService->OnActiveSmashFXChanged.Subscribe(this,
                                                                &BackgroundControllerSmashFX::OnActiveSmashFXChanged);
        // Asked of the service while none is remembered, then kept; an effect that a screen tries
        // on goes straight to UpdateSmashFX and does not change it.
        if (!_activeSmashFx)
            _activeSmashFx = _customizationService->GetActiveSmashFX();
        UpdateSmashFX(_activeSmashFx);
        return;
    }
    // The field is emptied too, so that the next effect with a decal makes a new controller.
    if (const Ref<App::DecalController> decal = std::exchange(_decalController, nullptr))
        decal->GetNode().Destroy();
    _smashTween.Kill();
    _customizationService->OnActiveSmashFXChanged.Unsubscribe(this,
                                                              &BackgroundControllerSmashFX::OnActiveSmashFXChanged);
}

void BackgroundControllerSmashFX::OnActiveSmashFXChanged(const std::string& id) {
    if (_activeSmashFx && _activeSmashFx->Id == id)
        return;
    _activeSmashFx = _customizationService->GetActiveSmashFX();
    UpdateSmashFX(_activeSmashFx);
}

void BackgroundControllerSmashFX::UpdateSmashFX(const SmashFXData* smashFX) {
    RememberShown(smashFX);
    // Killing the old loop runs its OnKill, which resets the throw and hides the old effect, so it
    // comes before the new loop is set up.
    _smashTween.Kill();
    _hasSmashSounded = false;
    if (!smashFX)
        return;
    if (!_smashBall) {
        _smashBall = _customizationDatabase->BallTemplate->Instantiate(&GetNode());
        SpreadLayer(*_smashBall);
    }
    _smashBall->SetLocalPosition(BallStart);

    // Without a decal, one round is a second of flight, the smash, then the pause: particles of
    // 1.7 seconds in all make it 2.7 seconds. The callback holds the effect by pointer, so its
    // data has to outlive the loop.
    _smashTween =
        Tweens::Sequence(this)
            .Append(
                Tweens::MoveAlongLocal(_smashBall, Spline::Bezier(tweenPoints), FlightSeconds).SetEase(Ease::Linear))
            .AppendCallback(this, [this, smashFX] { Smash(*smashFX); })
            .AppendInterval(MeasurePause(*smashFX));
    if (smashFX->IsDecal) {
        if (!_decalController) {
            _decalController = _customizationDatabase->DecalControllerTemplate->Instantiate(&GetNode())
                                   ->GetComponent<App::DecalController>();
            _decalController->GetNode().SetLocalPosition({});
            SpreadLayer(_decalController->GetNode());
        }
        _smashTween.Join(_decalController->DecalProject(modelRoot->GetPosition(), *smashFX));
    }
    _smashTween.SetLoops(-1).OnLoop(this, &BackgroundControllerSmashFX::ResetThrow).OnKill(this, [this] {
        ResetThrow();
        if (_smashEffect)
            _smashEffect->GetNode().SetActive(false);
    });
}

// Ball back in the air, the dummy standing again.
void BackgroundControllerSmashFX::ResetThrow() const {
    if (_smashBall) {
        _smashBall->SetLocalPosition(BallStart);
        _smashBall->SetActive(true);
    }
    dummy->SetActive(true);
    smashText->SetActive(false);
}

void BackgroundControllerSmashFX::Smash(const SmashFXData& smashFX) {
    _smashBall->SetActive(false);
    dummy->SetActive(false);
    smashText->SetActive(true);
    // Only the first smash of an effect is heard: again and again, every few seconds, it would nag.
    const auto play = [&] { _smashEffect = smashFX.VfxController.Play(modelRoot->GetPosition()); };
    // The exchange gives back the old value: false on the first smash, which plays aloud, and true
    // on later ones, which are hushed.
    if (std::exchange(_hasSmashSounded, true))
        System<Core::AudioManager>().Hushed(play);
    else
        play();
    if (!_smashEffect)
        return;
    _smashEffect->GetNode().SetRotation(vfxRef->GetRotation());
    SpreadLayer(_smashEffect->GetNode());
}

// Read from a copy that never wakes, so that it neither sounds nor shows.
float BackgroundControllerSmashFX::MeasurePause(const SmashFXData& smashFX) {
    const Ref<Node> shelf = Node::Create("Measure", &GetNode());
    shelf->SetActive(false);
    std::vector<float> durations;
    if (smashFX.VfxController) {
        // Whatever hangs under the shelf is inactive with it, so a search without
        // Inactive::Include would miss the particle systems.
        for (const Ref<ParticleSystem>& particles :
             smashFX.VfxController.GetTemplate().Instantiate(shelf)->GetComponentsInChildren<ParticleSystem>(
                 Inactive::Include))
            durations.push_back(particles->GetDuration());
    }
    shelf->DestroyNow();
    return GetSmashPause(durations);
}

} // namespace Main
