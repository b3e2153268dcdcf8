#include "shop/screens/lucky_spin/LuckySpinButton.h"

#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/lucky_spin/LuckySpinPackRules.h"
#include "shop/screens/lucky_spin/LuckySpinInfoScreen.h"

namespace LuckySpinSystem::UI {
void LuckySpinButton::Awake() {
    GetNode().SetActive(false);
}

void LuckySpinButton::OnReady() {
    // A landing shown without the shop's services, as in a test of the menu alone, keeps the button hidden.
    if (!_eventBus || !_shopService || !_savableDataFactory)
        return;
    _isAnimationPlayed = _savableDataFactory->Create(ANIMATION_SAVE_KEY, false);
    _eventBus->Subscribe<Events::LuckySpinPurchasedEvent>(this, &LuckySpinButton::OnRewardClaimed);
    _injected = true;
    // The menu runs its queue as the landing opens; a landing without one has no entrance to make.
    if (_postRoundEnd)
        _postRoundEnd->Queue(this, [this] { return Refresh(); });
    SetUp(_cts.GetToken()).Forget();
}

void LuckySpinButton::OnDestroy() {
    _entrance.Kill();
    // The bus may go before the landing when the whole scene does.
    if (std::exchange(_injected, false) && _eventBus)
        _eventBus->Unsubscribe<Events::LuckySpinPurchasedEvent>(this, &LuckySpinButton::OnRewardClaimed);
    _cts.Cancel();
}

bool LuckySpinButton::IsShopUnlocked() const {
    return _unlockInfo->IsFeatureUnlocked(_featureDatabase->Shop);
}

Task<> LuckySpinButton::SetUp(CancellationToken token) {
    co_await Wait::Until([this] { return _shopService->IsReady(); }, token);
    if (token.IsCancelled())
        co_return;
    const bool unlocked = IsShopUnlocked();
    bool found = false;
    if (unlocked) {
        for (const LuckySpinPack& pack : _shopService->GetLuckySpinPacks()) {
            if (pack.isFree) {
                _freePack = pack;
                found = true;
                break;
            }
        }
    }
    StartTimer(token).Forget();
    BindFreeSpin();
    GetNode().SetActive(unlocked && found);
    button->OnClick.Clear();
    button->OnClick.Subscribe(this, &LuckySpinButton::OnButtonClick);
    SetNotificationStatus();
    _isSetUp = true;
}

Task<> LuckySpinButton::StartTimer(CancellationToken token) {
    const int duration = _freePack.duration;
    // No free pack, or one without cycles: nothing to count down.
    if (duration <= 0) {
        timerText->GetNode().SetActive(false);
        co_return;
    }
    while (!token.IsCancelled()) {
        const LuckySpinCycle cycle{Halyx::Session::GetTime(), duration};
        if (cycle.IsTimeKnown() && cycle.GetNumber() != _currentCycle) {
            // Server time has come, or a cycle has ended: a new cycle with its own free spin.
            _currentCycle = cycle.GetNumber();
            if (_isSetUp) {
                BindFreeSpin();
                SetNotificationStatus();
            }
        } else if (!cycle.IsTimeKnown()) {
            _currentCycle = 0;
        }
        const int waiting = GetWaitingSpins();
        timerText->SetText(waiting > 0 ? fmt::format("{} WAITING", waiting) : CountdownText(cycle));
        if (_isSetUp)
            SetNotificationStatus();
        co_await Wait::RealSeconds(1, token);
    }
}

void LuckySpinButton::BindFreeSpin() {
    _freeSpin.emplace(*_savableDataFactory, _freePack.id, _currentCycle);
}

int LuckySpinButton::GetWaitingSpins() const {
    return LuckySpinBatch{*_savableDataFactory}.GetCount();
}

void LuckySpinButton::OnButtonClick() {
    if (_freePack.id.empty() || _uiFrame->IsOpened<LuckySpinInfoScreen>() || _uiFrame->IsOpening<LuckySpinInfoScreen>())
        return;
    // Spins that wait are played before anything else is offered.
    if (GetWaitingSpins() > 0 && _shopService->TryOpenInterruptedLuckySpinPacks())
        return;
    _uiFrame->OpenAsync<LuckySpinInfoScreen>(LuckySpinPack{_freePack}).Forget();
    SetNotificationStatus();
}

void LuckySpinButton::SetNotificationStatus() {
    // Cycle 0 is no cycle: server time is not known yet, and no free spin is offered.
    const bool freeSpin = !_freePack.id.empty() && _freeSpin && _freeSpin->IsAvailable();
    notificationObject->SetActive(freeSpin || GetWaitingSpins() > 0);
}

void LuckySpinButton::OnRewardClaimed(const Events::LuckySpinPurchasedEvent& event) {
    if (event.LuckySpinPack.id == _freePack.id)
        SetNotificationStatus();
}

Task<> LuckySpinButton::Refresh() {
    const CancellationToken token = _cts.GetToken();
    co_await Wait::Until([this] { return _isSetUp; }, token);
    // Only a button that is there makes its entrance; a later visit with a free pack may still see it.
    if (token.IsCancelled() || !IsShopUnlocked() || _isAnimationPlayed.Get() || !GetNode().IsActiveInHierarchy())
        co_return;
    _isAnimationPlayed.Set(true);
    co_await Wait::Frames(1, token);
    if (token.IsCancelled())
        co_return;

    if (_entrance.Start(*this, *button, _landing))
        co_await Wait::Until([this] { return !_entrance.IsFlying(); }, token);
}

} // namespace LuckySpinSystem::UI
