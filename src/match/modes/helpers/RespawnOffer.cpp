#include "match/modes/helpers/RespawnOffer.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Game {

void RespawnOffer::Initialize(float countdownSeconds) {
    _countdownSeconds = countdownSeconds;
}

void RespawnOffer::Open() const {}

void RespawnOffer::Close() const {}

Task<> RespawnOffer::WatchAd() {
    if (_isWatching)
        co_return;
    const auto ads = _gateway->Services.Ad;
    if (!ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No ads available");
        co_return;
    }
    _isWatching = true;
    co_await ads->ShowRewarded(RespawnWithAdKey);
    _isWatching = false;
}

} // namespace Game
