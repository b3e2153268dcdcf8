#pragma once

#include "app/Prelude.h"
#include "app/configs/CustomAdsConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/prefs/ISavableDataFactory.h"
#include "core/currency/CurrencySave.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {

/// Spares a new player interstitials until they have started enough matches and won enough trophies. The conditions
/// end with this object, and so with the saves that they read.
class InterstitialCustomConditions : public Object, public IInjectionReady {
public:
    void OnReady() override { Register().Forget(); }

    bool CheckLevel() const;
    bool CheckTrophy() const;

private:
    Task<> Register();

    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<CustomAdsConfigs> _configs{this};
    VornGames::Savable::ISavableData<int> _attemptCount;
};

} // namespace App
