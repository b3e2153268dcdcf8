/*
 * Runs the staged search from opening to either `OnComplete` or `OnBack`. Opening readies the
 * character's background, then starts `SearchSequence` without waiting for it, so the search lives
 * on its own and is reached only through the token of `_cts`. The sequence changes title, label
 * and animation between its waits; a cancel during a wait ends it before `OnComplete`.
 */
#include "menu/matchmaking/MatchmakingScreen.h"

#include "app/shell/saves/PlayerSave.h"
#include "app/shell/state/GameInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/RawImage.h"
#include "menu/modes/ModeProgress.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "world/modes/ModeData.h"

namespace Main {

namespace {

constexpr float FoundPunch = 0.2f;
constexpr float FoundPunchSeconds = 0.3f;
/// Between the opponent being found and the match loading.
constexpr double FoundSeconds = 1;

} // namespace

// The title is read once, when the background is ready, so a text set after that does not show in
// the running search.
void MatchmakingScreen::OverrideTitleText(std::string text) {
    _overrideTextInfo = std::move(text);
    _overrideTitleText = true;
}

void MatchmakingScreen::OnCreated() {
    backButton->OnClick.Subscribe(this, &MatchmakingScreen::Back);
}

void MatchmakingScreen::Back() {
    if (_cts)
        _cts->Cancel();
    OnBack.Raise();
}

Task<> MatchmakingScreen::OnOpenedAsync() {
    co_await UIScreen::OnOpenedAsync();
    // Each opening gets its own source, so that the cancel of an earlier search does not end this
    // one at its first wait.
    _cts.emplace();
    searchCount->SetText("");
    _backgroundController->SetStatus(true, rawImage);
    // The screen shows once the player's character is there to be seen.
    try {
        co_await _backgroundController->GetModelLoadingTask();
    } catch (const OperationCancelled&) {
    }
    SearchSequence(_cts->GetToken()).Forget();
}

Task<> MatchmakingScreen::SearchSequence(CancellationToken token) {
    try {
        co_await Wait::Until([this] { return _backgroundController && _backgroundController->IsReady(); }, token);
        titleText->SetText(GetTitle());
        SetModelTrigger("Run");
        searchCount->SetText("Looking for opponent...");
        // With the default range of 2 to 3 seconds and the second after the find, `OnComplete`
        // comes 3 to 4 seconds after the title is set.
        co_await Wait::Seconds(Random::Shared().Range(waitTime), token);

        if (playerFoundSfx)
            playerFoundSfx->Play();
        // Finishes a tween still running on the label, so that two punches do not add up.
        Tweens::Complete(&searchCount->GetNode());
        searchCount->SetText("Opponent Found!");
        backButton->GetNode().SetActive(false);
        Tweens::PunchScale(&searchCount->GetNode(), Vec3{FoundPunch}, FoundPunchSeconds);
        SetModelTrigger("OpponentFound");
        co_await Wait::Seconds(FoundSeconds, token);
    } catch (const OperationCancelled&) {
        Log::Info("Matchmaking cancelled");
        co_return;
    }
    OnComplete.Raise();
}

std::string MatchmakingScreen::GetTitle() const {
    if (_overrideTitleText)
        return _overrideTextInfo;
    if (_gameInfo->IsTraining)
        return "Training";
    return ModeProgress{*_modeDatabase, *_playerSave, *_rewardPathUnlockInfo}.GetPicked().Title;
}

void MatchmakingScreen::SetModelTrigger(std::string_view trigger) const {
    // A character still loading misses its cue, and the search goes on without it.
    if (const Ref<Animator> animator = _backgroundController->GetModelAnimator())
        animator->SetTrigger(trigger);
}

void MatchmakingScreen::OnClosed() {
    _backgroundController->SetStatus(false);
    // Only the flag is cleared; the old text stays but `GetTitle` ignores it until the next
    // override.
    _overrideTitleText = false;
}

void MatchmakingScreen::OnDestroy() {
    if (_cts)
        _cts->Cancel();
}

} // namespace Main
