/*
 * Waits for the gateway, then gives the ad provider two conditions, which read the player's
 * progress afresh at each check.
 */
#include "app/ads/InterstitialCustomConditions.h"

#include "ads_privacy/ads/IAdProvider.h"

namespace App {

Task<> InterstitialCustomConditions::Register() {
    co_await Wait::Until([this] { return _gateway->IsReady(); });
    // Created before the conditions are added, because CheckLevel reads it.
    _attemptCount = _savableDataFactory->Create("attempt_count", 0);
    if (const auto ads = _gateway->Services.Ad) {
        ads->AddCustomInterstitialCondition(this, [this] { return CheckLevel(); });
        ads->AddCustomInterstitialCondition(this, [this] { return CheckTrophy(); });
    }
}

bool InterstitialCustomConditions::CheckLevel() const {
    // The minimum itself passes: with 3 configured, 2 attempts fail and 3 succeed.
    return _attemptCount.Get() >= _configs->GetData().levelBeforeInterstitialCustom;
}

bool InterstitialCustomConditions::CheckTrophy() const {
    return _currencySave->GetValue(_currencyDatabase->Trophy()->Uid) >=
           _configs->GetData().trophyBeforeInterstitialCustom;
}

} // namespace App
