/*
 * Runs a full-screen ad from opening to closing on unscaled time, because the game's own clock is
 * frozen behind it. Awake wires the buttons and takes the freeze, Update counts the time watched
 * and redraws the progress, and Close releases the freeze before it tells the listeners.
 */
#include "standins/ads/PlaceholderAd.h"

#include "standins/SystemLayer.h"

namespace Standins {
namespace {

constexpr float SecondsUntilClosable = 2;
constexpr float SecondsUntilReward = 5;
/// Time spent in the background does not count as watching.
constexpr float LongestFrame = 0.25f;

std::string_view GetCaption(PlaceholderAd::Kind kind) {
    switch (kind) {
    case PlaceholderAd::Kind::Interstitial: return "Interstitial ad";
    case PlaceholderAd::Kind::AppOpen: return "App-open ad";
    case PlaceholderAd::Kind::Promotion: return "Cross-promotion ad";
    case PlaceholderAd::Kind::Rewarded: return "Rewarded ad";
    }
    return {};
}

Vec3 GetBounce(double time) {
    constexpr float Height = 190;
    constexpr double BouncesPerSecond = 1.25;
    const auto phase = static_cast<float>(std::fmod(time * BouncesPerSecond, 1));
    return {0, Height * 4 * phase * (1 - phase), 0};
}

} // namespace

Ref<PlaceholderAd> PlaceholderAd::Open(Kind kind) {
    const Ref<PlaceholderAd> ad = OpenOnSystemLayer<PlaceholderAd>("ads/FullScreen");
    ad->_kind = kind;
    ad->kindText->SetText(GetCaption(kind));
    ad->ShowProgress();
    return ad;
}

void PlaceholderAd::Awake() {
    pictureButton->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
    closeAdButton->OnClick.Subscribe(this, &PlaceholderAd::Close);
    finishAdButton->OnClick.Subscribe(this, &PlaceholderAd::Close);
    _gameFreeze.emplace();
}

void PlaceholderAd::Update() {
    ball->GetComponent<RectTransform>()->SetAnchoredPosition(GetBounce(Time::GetUnscaledTime()));
    if (_watched >= GetLength())
        return;
    _watched += std::min(Time::GetUnscaledDeltaTime(), LongestFrame);
    ShowProgress();
    // Reached only in the frame that crosses the length, since later frames return above; the
    // reward is therefore raised once.
    if (_kind == Kind::Rewarded && _watched >= GetLength())
        OnRewardEarned.Raise();
}

float PlaceholderAd::GetLength() const {
    return _kind == Kind::Rewarded ? SecondsUntilReward : SecondsUntilClosable;
}

void PlaceholderAd::ShowProgress() {
    const bool isRewarded = _kind == Kind::Rewarded;
    const bool isOver = _watched >= GetLength();
    progressBar->SetProgress(_watched / GetLength());
    if (isOver)
        statusText->SetText(isRewarded ? "Reward earned!" : "Thanks for watching!");
    else
        statusText->SetText(
            fmt::format("{} in {}", isRewarded ? "Reward" : "Close", std::ceil(GetLength() - _watched)));
    noteText->GetNode().SetActive(isRewarded && !isOver);
    // A rewarded ad can be left early, without its reward; the other kinds offer no way out until
    // they are over.
    closeAdButton->GetNode().SetActive(isRewarded || isOver);
    finishAdButton->GetNode().SetActive(isOver);
}

void PlaceholderAd::Close() {
    // OnDestroy calls this too, which does no harm: resetting an empty optional changes nothing.
    ResumeGame();
    // Switched off, so that a second finger cannot close it again.
    GetNode().SetActive(false);
    GetNode().Destroy();
    OnClosed.Raise();
}

void PlaceholderAd::ResumeGame() {
    _gameFreeze.reset();
}

} // namespace Standins
