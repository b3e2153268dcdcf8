#include "match/modes/helpers/RespawnOffer.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "match_modes/respawn/RespawnWithAdScreen.h"

namespace Game {

void RespawnOffer::Initialize(float countdownSeconds) {
    _countdownSeconds = countdownSeconds;
    _screen = _uiFrame->Get<RespawnWithAdScreen>();
    _screen->OnWatchAdToRespawn.Subscribe(this, [this] { WatchAd().Forget(); });
    _screen->OnRespawnStart.Subscribe(this, [this] { OnRespawnStart.Raise(); });
    _screen->OnRespawnComplete.Subscribe(this, [this] { OnRespawnComplete.Raise(); });
    _screen->OnSkip.Subscribe(this, [this] { OnGiveUp.Raise(); });
}

void RespawnOffer::Open() const {
    _uiFrame->Open<RespawnWithAdScreen>();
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
        _screen->StartRespawn(_countdownSeconds);
    _screen->ResumeOffer();
}

} // namespace Game
