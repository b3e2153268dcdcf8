/*
 * Runs the shop card of a chest that is claimed through a rewarded ad, from the wait for a
 * connection to the reveal of its rewards. One routine drives the card: it waits for the gateway,
 * the session and server time, then refreshes the countdown and the button once a second. A tap
 * takes a separate path, which asks the chest for a claim and shows a toast, the rewards or
 * nothing. Both paths meet in `_isConnected`, which the routine sets and a tap checks first.
 */
#include "shop/screens/cards/FreeChestPackUI.h"

#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "backend/session/ISessionProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/packs/FreeGearChest.h"

namespace Shop::UI {

using ClaimResult = FreeGearChest::ClaimResult;

void FreeChestPackUI::OnReady() {
    _isReady = true;
    chestIcon->SetSprite(_freeGearChest->GetChest()->ChestVisualData.Icon);
    btnOpenChest->OnClick.Subscribe(this, &FreeChestPackUI::ClaimRewarded);
    // On a hidden card no routine is started here; `OnEnable` does it at the first showing, since
    // `_isReady` is set by then.
    if (GetNode().IsActiveInHierarchy())
        _timer = StartRoutine(WaitForConnection());
}

void FreeChestPackUI::OnEnable() {
    // Routines end while the shop is hidden, so the countdown starts again each time it is shown.
    if (_isReady && !_timer.IsRunning())
        _timer = StartRoutine(WaitForConnection());
}

Routine FreeChestPackUI::WaitForConnection() {
    // Once connected, a card that is shown again keeps its last look instead of flashing the
    // notice.
    if (!_isConnected)
        ShowNoConnection();
    co_await Wait::Until([this] { return _gateway->IsReady(); });
    co_await Wait::Until([this] {
        // Looked up anew at each poll, and tested for null before it is used.
        const auto& session = _gateway->Services.Session;
        return session && session->IsReady() && session->Get()->IsAlive();
    });
    // Zero means that server time is unknown, so there is nothing to count down from. Returning
    // here also keeps `_isConnected` false.
    if (Halyx::Session::GetTime() == 0) {
        Log::Warning("[FreeChestPackUI] The session is up without server time: the free gear chest is left out");
        GetNode().Destroy();
        co_return;
    }
    _isConnected = true;
    co_await TimerAsync();
}

Routine FreeChestPackUI::TimerAsync() {
    while (Halyx::Session::GetTime() != 0) {
        txtTime->SetText(FreeGearChest::FormatTimeLeft(_freeGearChest->GetTimeToReset()));
        txtTime->color = Color::White;
        CheckCoolDown();
        SetVisual();
        co_await Wait::Seconds(1);
    }
}

void FreeChestPackUI::ShowNoConnection() {
    // The button stays live, so that a tap can say why nothing happens.
    soldOutBadge->SetActive(true);
    ShowSoldOutParts(false);
    txtTime->SetText("No Connection!");
}

void FreeChestPackUI::CheckCoolDown() {
    _freeGearChest->CheckCoolDown();
}

void FreeChestPackUI::SetVisual() {
    const bool isOpen = !_freeGearChest->IsSoldOut();
    soldOutBadge->SetActive(!isOpen);
    ShowSoldOutParts(true);
    btnOpenChest->interactable = isOpen;
}

void FreeChestPackUI::ShowSoldOutParts(bool visible) const {
    for (const Ref<Node>& part : soldOutParts)
        part->SetActive(visible);
}

void FreeChestPackUI::ClaimRewarded() {
    if (!_isConnected) {
        _toastFeedback->Show("NO INTERNET CONNECTION!");
        return;
    }
    Claim().Forget();
}

Task<> FreeChestPackUI::Claim() {
    const FreeGearChest::Claim claim = co_await _freeGearChest->ClaimRewarded();
    switch (claim.result) {
    case ClaimResult::Granted: OnPurchased(claim.rewards); break;
    case ClaimResult::NoAd: _toastFeedback->Show("No rewarded ad available"); break;
    case ClaimResult::NoServerTime: _toastFeedback->Show("NO INTERNET CONNECTION!"); break;
    case ClaimResult::SoldOut:
    case ClaimResult::NotWatched:
    case ClaimResult::Busy: break;
    }
    // Updates the button at once, whatever the result, instead of up to a second later at the next
    // tick.
    SetVisual();
}

void FreeChestPackUI::OnPurchased(const RewardInfos& rewards) {
    _uiFrame->Open<Rewards::RewardSequenceScreen>({.ChestVisualData = &_freeGearChest->GetChest()->ChestVisualData,
                                                   .Rewards = rewards,
                                                   .FreeWithAdEnabled = false});
}

} // namespace Shop::UI
