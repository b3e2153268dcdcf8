/*
 * Runs the loading screen as one chain of awaited steps: start-up, shader warm-up, first scene,
 * perhaps an ad, then the fade. The first stretch of the bar follows the initializer's progress,
 * and the rest is filled once the scene has loaded. That scene is loaded additively, so this one,
 * with the chain running in it, stays until `Hide` unloads it. `OnReady` may change which scene is
 * loaded, so it has to come before `LoadScene` reads the name.
 */
#include "app/shell/loading/LoadingSceneHandler.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/shell/boot/SceneNames.h"
#include "app/shell/loading/LoadingTexts.h"
#include "backend/library/session/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiTweens.h"

namespace Loading {

namespace {

/// How much of the bar stands for the framework's start-up; the rest is the first scene.
constexpr float StartUpShare = 0.8f;
/// Time for the first scene to set itself up unseen.
constexpr int FramesToSettle = 10;
// In seconds, after which the player goes on without the ad.
constexpr double LongestWaitForAd = 5;
constexpr float FadeTime = 0.5f;

} // namespace

void LoadingSceneHandler::OnReady() {
    if (_playerSave->IsNewPlayer)
        _sceneToLoad = SceneNames::Tutorial;
}

Task<> LoadingSceneHandler::Run() {
    _initializer->Progress.Observe({this, &LoadingSceneHandler::OnProgressChanged});
    // However quick the start-up, the screen is seen before the shaders hold everything up.
    co_await Wait::Frames(2);
    co_await Wait::Until([this] { return _initializer->IsReady(); });
    co_await LoadScene();
    co_await ShowColdStartAd();
    co_await Hide();
}

void LoadingSceneHandler::OnProgressChanged(float progress) {
    // Start-up progress of 0.5 puts the bar at 0.4, as the start-up has only the first 0.8 of it.
    _progressBar->UpdateProgress(progress, 0, StartUpShare);
    _loadingText->SetText(Assets::Get<LoadingTexts>().GetStepText(_initializer->GetCurrentLoadingStepName()));
}

Task<> LoadingSceneHandler::LoadScene() {
    _loadingText->SetText(Assets::Get<LoadingTexts>().Scene);
    co_await _shaderVariantLoader->LoadVariantCollectionAsync();

    co_await Scenes::Load(_sceneToLoad, LoadMode::Additive).done;
    _progressBar->UpdateProgress(1, StartUpShare, 1);
    co_await Wait::Frames(FramesToSettle);
}

Task<> LoadingSceneHandler::ShowColdStartAd() {
    constexpr auto ColdStart = VornGames::Framework::Ads::AppOpenAdDisplayConditions::Placement::ColdStart;
    const auto ads = _gateway->Services.Ad;
    if (!ads || !ads->WillShowAppOpen(ColdStart) || Halyx::Session::GetTime() == 0)
        co_return;

    // An ad that will be shown may not be ready yet, so this polls once a frame. With a start at
    // 12 seconds it gives up on the first frame at or after 17, unless the ad can be shown on that
    // very frame, since that is tested first.
    const double deadline = Time::GetTime() + LongestWaitForAd;
    while (!ads->CanShowAppOpen(ColdStart, "")) {
        if (Time::GetTime() >= deadline)
            co_return;
        co_await Wait::NextFrame();
    }
    co_await ads->ShowAppOpen(ColdStart, "cold_start");
}

Task<> LoadingSceneHandler::Hide() {
    co_await Tweens::Fade(_canvasGroup, 0, FadeTime).SetUnscaled();
    // Has to come last, as it unloads the scene this component belongs to.
    Scenes::Unload(GetNode().GetScene());
}

} // namespace Loading
