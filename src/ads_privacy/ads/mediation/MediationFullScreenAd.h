/*
 * Runs the load and show cycle of a full-screen unit against the SDK. Fetch asks for a load; a
 * success report stops the backoff, while a failure restarts it if autoFetch is set, and the
 * backoff calls Fetch again. RegisterEvents has to come before Fetch, since loading needs the
 * _listener made there, and UnregisterEvents ends both the reports and the retries. Members of
 * Unit are reached through this-> because the base class is a template parameter.
 */
#pragma once

#include "ads_privacy/ads/mediation/IMediationSdk.h"
#include "ads_privacy/ads/units/FullScreenAd.h"
#include "framework/common/ExpBackoff.h"

namespace VornGames::Framework::Ads {

/// Puts the SDK behind a full-screen `Unit`: loads with retries, shows, and passes on what the SDK reports.
template <std::derived_from<FullScreenAd> Unit, AdFormat Format>
class MediationFullScreenAd : public Unit {
public:
    MediationFullScreenAd(AdUnitBase::Setup setup, Ref<IMediationSdk> sdk)
        : Unit(std::move(setup)), _sdk(std::move(sdk)) {}

    bool IsLoaded(const std::string& /*placement*/) const override {
        return IsInService() && _sdk->IsReady(Format, this->GetAdUnit());
    }

    void Fetch() override {
        Unit::Fetch();
        if (IsInService())
            _sdk->Load(Format, this->GetAdUnit());
    }

    // With nothing ready, the show ends as a failed load, which under autoFetch also sets off the
    // retries for the next ad.
    void Show(const std::string& placement, const Analytics::Parameters& extras) override {
        Unit::Show(placement, extras);
        // The SDK has no use for the placement of an app-open ad.
        if (_sdk->IsReady(Format, this->GetAdUnit()))
            _sdk->Show(Format, this->GetAdUnit(), Format == AdFormat::AppOpen ? "" : placement);
        else
            OnLoadFailed("No ad is ready");
    }

protected:
    void RegisterEvents() override {
        Unit::RegisterEvents();
        _backoff->Init([this] { Fetch(); });
        _listener = Make<Object>();
        AdReports& reports = GetReports();
        reports.OnLoaded.Subscribe(_listener, [this] {
            _backoff->Stop();
            this->OnAdLoadedCallback();
        });
        reports.OnLoadFailed.Subscribe(_listener, [this](const std::string& error) { OnLoadFailed(error); });
        reports.OnDisplayed.Subscribe(_listener, [this] { this->OnDisplayedEvent(); });
        reports.OnDisplayFailed.Subscribe(_listener, [this](const std::string& error) { OnDisplayFailed(error); });
        reports.OnClicked.Subscribe(_listener, [this] { this->OnAdClickedCallback(); });
        reports.OnHidden.Subscribe(_listener, [this] { this->OnDismissedEvent(); });
    }

    void UnregisterEvents() override {
        // The listener goes first: no report can then restart the backoff after it is stopped, and
        // IsInService is false from here on.
        _listener.Reset();
        _backoff->Stop();
        Unit::UnregisterEvents();
    }

    virtual void OnDisplayFailed(const std::string& /*error*/) { this->OnAdExpiredCallback(); }

    AdReports& GetReports() const { return _sdk->GetReports(Format); }

    /// Owns its subscriptions to the SDK, which end when it is destroyed.
    Owned<Object> _listener;

private:
    // True between RegisterEvents and UnregisterEvents while the unit is used. Otherwise IsLoaded
    // says no and Fetch sends no load to the SDK.
    bool IsInService() const { return _listener && this->IsUsed(); }

    void OnLoadFailed(const std::string& error) {
        this->Log(fmt::format("{}.{} is failed. ErrorCode: {}", this->_setup.mediation, EnumName(Format), error));
        if (this->_setup.autoFetch && IsInService())
            _backoff->Restart().Forget();
        this->OnAdFailedCallback();
    }

    Ref<IMediationSdk> _sdk;
    Owned<Common::ExpBackoff> _backoff = Make<Common::ExpBackoff>();
};

} // namespace VornGames::Framework::Ads
