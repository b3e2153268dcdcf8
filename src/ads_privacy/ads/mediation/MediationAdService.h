#pragma once

#include "ads_privacy/ads/AdService.h"
#include "ads_privacy/ads/mediation/IMediationSdk.h"
#include "framework/analytics/sinks/IAppServices.h"

namespace VornGames::Framework::Ads {

/// The ad service on top of the mediation SDK: starts the SDK once a process, sets the units loading, and reports what
/// the ads earn.
class MediationAdService final : public AdService {
public:
    MediationAdService(Dependencies dependencies, Units units, Ref<IMediationSdk> sdk, std::string sdkKey,
                       Ref<Analytics::IAppEventsService> appEvents);

    /// Fails when the SDK stays silent. The next call then asks it again; its report counts whenever it comes.
    Task<> InitAsync() override;
    Task<> GameReadyToStart() override;

    bool ShouldShowConsent() const override { return _isConsentAvailable; }
    void SetConsent(bool consent) override { _sdk->SetHasUserConsent(consent); }
    void ShowMediationDebugger() override { _sdk->ShowMediationDebugger(); }
    void ShowCreativeDebugger() override { _sdk->ShowCreativeDebugger(); }

private:
    void OnMade() override;
    void OnInitialized() override;
    Task<bool> AskSdkToInitialize();
    void OnSdkInitialized(IMediationSdk::ConsentDialogState consentDialog);
    template <class... Args>
    void Forward(Event<Args...>& from, Event<Args...>& to);

    void OnAdRevenuePaidEvent(const AdInfo& info);
    std::string GetCurrentPlacementName(const std::string& adFormat) const;
    Extras GetExtraImpressionParams(const std::string& adFormat) const;
    void SendAdImpression(const AdInfo& info) const;

    Ref<IMediationSdk> _sdk;
    std::string _sdkKey;
    Ref<Analytics::IAppEventsService> _appEvents;
    TaskSource<> _initCompletionSource;
    /// The latest request to the SDK: whether it was answered in time.
    Task<bool> _initRequest = Task<bool>::Completed(false);
    bool _isConsentAvailable = false;
};

} // namespace VornGames::Framework::Ads
