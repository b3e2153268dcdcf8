/*
 * Builds the meter's view at each opening and keeps it in step with the service until it closes.
 * OnOpened fetches the milestones, makes and places one item for each, starts the countdown and
 * draws the first progress. After that a changed count reaches the items, the text and the bar
 * through OnRewardedAmountChanged, while a click on the watch button only starts an ad or shows a
 * toast. `_opening` holds the cancellation of the current opening's countdown.
 */
#include "events/rewarded_meter/screens/RewardedMeterScreen.h"

#include "app/feedback/ToastFeedback.h"
#include "backend/library/session/Session.h"
#include "events/rewarded_meter/RewardedMeterProgress.h"
#include "events/rewarded_meter/RewardedMeterService.h"
#include "events/rewarded_meter/screens/RewardedMeterItem.h"

namespace Events::UI {

void RewardedMeterScreen::OnOpened() {
    _opening.emplace();
    _service->OnRewardedAmountChanged.Subscribe(this, &RewardedMeterScreen::OnRewardedAmountChanged);
    if (!_service->IsReady()) {
        _toastFeedback->Show("Not ready yet");
        Close();
        return;
    }
    if (!_service->TryGetRewards(_milestones)) {
        _toastFeedback->Show("No reward found");
        Close();
        return;
    }
    CreateItems();
    PlaceItems();
    // OnClosed leaves the button handlers subscribed, so each is taken off before it is added;
    // otherwise a second opening could make one click act twice.
    watchButton->OnClick.Unsubscribe(this);
    watchButton->OnClick.Subscribe(this, &RewardedMeterScreen::OnWatchClicked);
    watchButton->interactable = true;
    for (const Ref<Button>& closeButton : closeButtons) {
        closeButton->OnClick.Unsubscribe(this);
        closeButton->OnClick.Subscribe(this, &RewardedMeterScreen::Close);
    }
    CountDown(_opening->GetToken()).Forget();
    UpdateProgress();
}

void RewardedMeterScreen::OnClosed() {
    OnClose.Raise();
    // A restart may have let the run's meter go before the screens.
    if (_service)
        _service->OnRewardedAmountChanged.Unsubscribe(this);
    // Cancelled before the reset, because the countdown holds a token of this source and stops by
    // it.
    if (_opening && !_opening->IsCancelled())
        _opening->Cancel();
    _opening.reset();
}

void RewardedMeterScreen::CreateItems() {
    for (const Ref<RewardedMeterItem>& item : _items) {
        if (item)
            item->GetNode().Destroy();
    }
    _items.clear();
    const int watched = _service->GetRewardedAmount();
    for (std::size_t index = 0; index < _milestones.size(); ++index) {
        const Ref<RewardedMeterItem> item = itemTemplate.Instantiate(&itemContainer->GetNode());
        item->Setup(this, _milestones[index], index, watched);
        _items.push_back(item);
    }
}

void RewardedMeterScreen::PlaceItems() {
    const float width = itemContainer->GetSize().x;
    for (std::size_t index = 0; index < _items.size(); ++index) {
        // Half the width is taken off to turn a distance from the bar's start into an offset from
        // its middle: on a bar 400 wide, 100 becomes -100.
        const Ref<RectTransform> place = _items[index]->GetNode().GetComponent<RectTransform>();
        // Measured from the bar's start; the items stand centred on their place.
        place->SetAnchoredPosition(
            {RewardedMeterProgress::GetItemPosition(width, _items.size(), index) - width / 2, 0});
        // The last is the prize that the meter leads to.
        if (index + 1 == _items.size())
            _items[index]->GetNode().SetLocalScale(Vec3{1.25f});
    }
}

void RewardedMeterScreen::UpdateProgress() {
    const int watched = _service->GetRewardedAmount();
    const RewardedMeterProgress progress = RewardedMeterProgress::Of(_milestones, watched);
    countText->SetText(fmt::format("{}/{}", progress.watched, progress.needed));
    progressFill->fillAmount = RewardedMeterProgress::GetFill(_milestones, watched);
}

void RewardedMeterScreen::OnRewardedAmountChanged(int count) {
    // The items take `count`, but UpdateProgress asks the service again, so the service must have
    // stored the new number before it raises the event.
    for (const Ref<RewardedMeterItem>& item : _items)
        item->UpdateRewardedCount(count);
    UpdateProgress();
}

void RewardedMeterScreen::OnWatchClicked() {
    if (!RewardedMeterProgress::Of(_milestones, _service->GetRewardedAmount()).done) {
        Watch().Forget();
        return;
    }
    std::int64_t end = 0;
    if (_service->TryGetEndTime(end))
        _toastFeedback->Show("Come back in\n" + GetRemainingTimeString(end - Halyx::Session::GetTime()));
    else
        _toastFeedback->Show("No Internet!");
}

Task<> RewardedMeterScreen::Watch() {
    watchButton->interactable = false;
    // Runs however the coroutine ends, by return or by exception, so a failed ad cannot leave the
    // button off. The button is tested because it may be gone by then.
    const ScopeExit enable{[this] {
        if (watchButton)
            watchButton->interactable = true;
    }};
    // The service counts the ad; the screen only waits to let the button go.
    if (co_await _service->WatchAd() == RewardedMeterService::WatchResult::NoAd)
        _toastFeedback->Show("No video available");
}

// Asked of server time at every tick, so that a pause of the device leaves it right.
Task<> RewardedMeterScreen::CountDown(CancellationToken token) {
    std::int64_t end = 0;
    // A time of 0 counts as no server time; subtracting it would show the whole end timestamp as
    // time left.
    if (Halyx::Session::GetTime() == 0 || !_service->TryGetEndTime(end)) {
        timerText->SetText("NO INTERNET!");
        co_return;
    }
    // The token is a by-value parameter and so lives in the coroutine, which lets this test work
    // after OnClosed has reset `_opening`.
    while (!token.IsCancelled()) {
        const std::int64_t remaining = end - Halyx::Session::GetTime();
        if (remaining <= 0) {
            Close();
            co_return;
        }
        timerText->SetText(GetRemainingTimeString(remaining));
        co_await Wait::Seconds(1, token);
    }
}

} // namespace Events::UI
