/*
 * Passes a screen's respawn events on to its own subscribers, and handles the request for an ad
 * itself, as a task that ends in the countdown or back at the offer. Initialize has to come before
 * Open and Close, which use the screen it fetches.
 */
#include "match/modes/helpers/RespawnOffer.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "match/modes/MatchScreens.h"

namespace Game {

void RespawnOffer::Initialize(const Prefab<UIScreen>& screen, float countdownSeconds) {
    _countdownSeconds = countdownSeconds;
    _screen = _uiFrame->Get(screen);
    _offer = _screen.As<IRespawnOfferScreen>();
    _offer->OnWatchAdToRespawn.Subscribe(this, [this] { WatchAd().Forget(); });
    _offer->OnRespawnStart.Subscribe(this, [this] { OnRespawnStart.Raise(); });
    _offer->OnRespawnComplete.Subscribe(this, [this] { OnRespawnComplete.Raise(); });
    _offer->OnSkip.Subscribe(this, [this] { OnGiveUp.Raise(); });
}

void RespawnOffer::Open() const {
    _screen->Open();
}

void RespawnOffer::Close() const {
    if (_screen->IsOpened())
        _screen->Close();
}

Task<> RespawnOffer::WatchAd() {
    const auto ads = _gateway->Services.Ad;
    if (!ads->HasRewardedVideo(""))
        _toastFeedback->Show("No ads available");
    else if (co_await ads->ShowRewarded(RespawnWithAdKey) && _screen->IsOpened())
        _offer->StartRespawn(_countdownSeconds);
    _offer->ResumeOffer();
}

} // namespace Game
