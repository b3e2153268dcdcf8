/*
 * Offers a lost streak back for currency or a rewarded ad and reports the answer through Continue
 * or Cancelled. Initialize has to come first, as the price, the currency and the event are all
 * read from what it stores; SetRewards then fills the reward list and starts a refresh. Refresh
 * sets the buttons once the saves and the currency database are injected. Both ways of paying
 * check the event again at the tap, as it can end while the prompt is open.
 */
#include "events/win_streak/screens/KeepPlayingController.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/economy/CurrencyDatabase.h"
#include "core/currency/CurrencySave.h"
#include "events/win_streak/WinStreakPathRules.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/WinStreakPathService.h"
#include "events/win_streak/screens/RewardLists.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/reveal/screens/RewardContainer.h"

namespace Events::WinStreakPath::UI {
namespace {

constexpr const char* SpendPlacement = "keep_win_streak_path";

} // namespace

void KeepPlayingController::Awake() {
    // The label's own text is the pattern for the price. It is kept here because Refresh writes
    // the finished price over it.
    _currencyFormat = currencyText->GetText();
    currencyButton->OnClick.Subscribe(this, &KeepPlayingController::OnCurrencyClicked);
    adButton->OnClick.Subscribe(this, &KeepPlayingController::OnAdClicked);
    cancelButton->OnClick.Subscribe(this, [this] { Cancelled.Raise(); });
}

void KeepPlayingController::OnEnable() {
    // Before Initialize there is no round to price, so enabling the prompt early refreshes
    // nothing.
    if (_round)
        StartRoutine(RefreshWhenReady());
}

void KeepPlayingController::Initialize(const RoundData& round, std::string eventId) {
    // Only the address is kept: the caller's round has to outlive this prompt's use of it.
    _round = &round;
    _eventId = std::move(eventId);
}

int KeepPlayingController::GetWinCount() const {
    // A missing save or an event without a record counts as a streak of 0.
    const EventSave* record = _save ? _save->GetEventSave(_eventId) : nullptr;
    return record ? record->WinCount : 0;
}

int KeepPlayingController::GetContinueCost() const {
    return _round ? WinStreakPath::GetContinueCost(*_round, GetWinCount()) : 0;
}

std::string KeepPlayingController::GetCurrencyUid() const {
    // An empty id stands for both a missing round and an unknown currency, so callers need just
    // one check.
    const CurrencyData* currency = _round ? _currencyDatabase->GetCurrency(_round->continueCurrency) : nullptr;
    return currency ? currency->Uid : std::string{};
}

void KeepPlayingController::SetRewards(const std::vector<Rewards::RawRewardData>& acquired) {
    rewardContainer->Initialize(ShareRewards(acquired), false);
    StartRoutine(RefreshWhenReady());
}

Routine KeepPlayingController::RefreshWhenReady() {
    co_await Wait::Until([this] { return _save && _currencySave && _currencyDatabase; });
    Refresh();
}

void KeepPlayingController::Refresh() {
    const CurrencyData* currency = _round ? _currencyDatabase->GetCurrency(_round->continueCurrency) : nullptr;
    const int cost = GetContinueCost();
    // A currency that the game does not know cannot be paid with: only the ad is left.
    const bool affordable = currency && _currencySave->GetValue(currency->Uid) >= static_cast<float>(cost);
    // A streak of an event that has ended is not bought back: only giving it up is left.
    const bool running = IsEventRunning();
    // With a cost of 50, a balance of 50 shows the currency button and 49 hides it. The ad button
    // depends on the event alone.
    currencyButton->GetNode().SetActive(affordable && running);
    adButton->GetNode().SetActive(running);
    if (currency)
        currencyText->SetText(fmt::format(fmt::runtime(_currencyFormat), currency->FontSpriteName, cost));
    streakText->SetText(fmt::format("{}", GetWinCount()));
}

void KeepPlayingController::OnCurrencyClicked() {
    const std::string uid = GetCurrencyUid();
    const int cost = GetContinueCost();
    // Asked again at the tap: the balance may have changed since the prompt opened, and the event may have ended.
    if (uid.empty() || _currencySave->GetValue(uid) < static_cast<float>(cost) || !IsEventRunning()) {
        Refresh();
        return;
    }
    // A non-empty id also proves that _round is set, which the next line relies on. The price is
    // taken before Continue is raised, so its listeners already find the lower balance.
    _currencySave->ChangeCurrency(uid, static_cast<float>(-cost), SpendPlacement);
    Continue.Raise(_round->continueCurrency);
}

void KeepPlayingController::OnAdClicked() {
    if (!IsEventRunning())
        Refresh();
    else if (!_isWatching)
        WatchAd().Forget();
}

bool KeepPlayingController::IsEventRunning() const {
    // An event that the service does not know, or a service not there yet, counts as not running.
    const WinStreakPathService::EventInfo* info = _service ? _service->GetEventInfo(_eventId) : nullptr;
    return info && info->IsRunning();
}

Task<> KeepPlayingController::WatchAd() {
    _isWatching = true;
    // Cleared on every way out of the ad, also when it is not watched to its reward; otherwise the
    // ad button would stay dead after one failed try.
    const ScopeExit done{[this] { _isWatching = false; }};
    // Without the reward nothing is raised, and the prompt stays open for another choice.
    if (co_await _gateway->Services.Ad->ShowRewarded(KeepPlayingWithAdKey))
        Continue.Raise(RewardedKeepType);
}

} // namespace Events::WinStreakPath::UI
