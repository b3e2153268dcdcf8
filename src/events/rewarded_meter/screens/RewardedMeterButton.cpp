#include "events/rewarded_meter/screens/RewardedMeterButton.h"

#include "app/events/IEventBus.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "events/rewarded_meter/RewardedMeterProgress.h"
#include "events/rewarded_meter/RewardedMeterService.h"
#include "events/rewarded_meter/screens/RewardedMeterScreen.h"

namespace Events::UI {
namespace {

/// How long the entrance waits for the meter's service as the landing opens.
constexpr int SetUpFrames = 30;

} // namespace

void RewardedMeterButton::Awake() {
    GetNode().SetActive(false);
    // The menu runs its queue as the landing opens; a landing without one has no entrance to make.
    if (_postRoundEnd)
        _postRoundEnd->Queue(this, [this] { return FlyIn(); });
}

void RewardedMeterButton::OnDestroy() {
    _entrance.Kill();
}

void RewardedMeterButton::OnReady() {
    _justUnlocked = _savableDataFactory->Create(JUST_UNLOCKED_SAVE_KEY, true);
    _animationPlayed = _savableDataFactory->Create(ANIMATION_SAVE_KEY, false);
    _isJustUnlocked = _justUnlocked->Get();
    // Ends with the button.
    _eventBus->Subscribe<RewardedMeterRewardClaimedEvent>(this, &RewardedMeterButton::OnRewardClaimed);
    Appear().Forget();
}

Task<> RewardedMeterButton::Appear() {
    co_await Wait::Until([this] { return !_service || _service->IsReady(); });
    if (!_service)
        co_return;
    button->OnClick.Subscribe(this, &RewardedMeterButton::OnClicked);
    // Ads watched on the meter may reach a milestone that then waits to be claimed.
    _service->OnRewardedAmountChanged.Subscribe(this, &RewardedMeterButton::OnRewardedAmountChanged);
    UpdateBadge();
    _isSetUp = true;
    co_await CountDown();
}

bool RewardedMeterButton::IsUnlocked() const {
    return _roadUnlocks->IsFeatureUnlocked(_featureDatabase->RewardedMeter);
}

// The badge is asked again at every tick too, since a new event starts with fresh claims.
// Asked of server time at every tick, not counted down from the first, so that a pause or a sleep of the device
// leaves it right. An ended event hides the button until the calendar hands over the next one, which the road may
// also open while the landing stands.
Task<> RewardedMeterButton::CountDown() {
    for (;;) {
        // A restart lets the run's meter go before it takes the landing away; the next landing has its own button.
        if (!_service) {
            GetNode().SetActive(false);
            co_return;
        }
        std::int64_t end = 0;
        const std::int64_t now = Halyx::Session::GetTime();
        const bool known = now != 0 && _service->TryGetEndTime(end);
        const bool shown = IsUnlocked() && (!known || end > now);
        GetNode().SetActive(shown);
        UpdateBadge();
        timerText->SetText(known ? GetRemainingTimeString(end - now) : "NO INTERNET!");
        co_await Wait::Seconds(1);
    }
}

Task<> RewardedMeterButton::FlyIn() {
    // The countdown shows the button at its first tick, right after the set-up. A meter without an event by then makes
    // no entrance this visit, and does not hold up the queue behind it.
    for (int frame = 0; frame < SetUpFrames && !_isSetUp; ++frame)
        co_await Wait::NextFrame();
    if (!_isSetUp || !IsUnlocked() || _animationPlayed->Get() || !GetNode().IsActiveInHierarchy())
        co_return;
    _animationPlayed->Set(true);
    co_await Wait::NextFrame();
    if (_entrance.Start(*this, *button, _landing))
        co_await Wait::Until([this] { return !_entrance.IsFlying(); });
}

void RewardedMeterButton::OnClicked() {
    if (_uiFrame->IsOpened<RewardedMeterScreen>())
        return;
    _uiFrame->Open<RewardedMeterScreen>();
    if (std::exchange(_isJustUnlocked, false))
        _justUnlocked->Set(false);
    UpdateBadge();
}

void RewardedMeterButton::OnRewardClaimed(const RewardedMeterRewardClaimedEvent&) {
    UpdateBadge();
}

void RewardedMeterButton::UpdateBadge() {
    badge->SetActive(_isJustUnlocked || (_service && _service->HasAnyRewardToClaim()));
}

} // namespace Events::UI
