#pragma once

#include "ads_privacy/ads/units/AdUnitBase.h"

namespace VornGames::Framework::Ads {

/// A unit whose ads are loaded, shown over the whole game, and closed, one after another.
class FullScreenAd : public AdUnitBase {
public:
    /// The result of the show that is under way. Its subscribers are dropped when it has been raised.
    Event<bool> OnComplete;
    Event<bool> OnAvailabilityChanged;
    /// True as an ad appears, false as it goes.
    Event<bool> OnShown;

    virtual bool IsLoaded(const std::string& /*placement*/) const { return _isLoaded; }
    /// Whether someone is still waiting for the result of a show.
    bool IsRunning() const { return OnComplete.HasSubscribers(); }
    const Analytics::Parameters& GetExtras() const { return _extras; }

    virtual void Fetch();
    void AutoFetch();
    virtual void Show(const std::string& placement, const Analytics::Parameters& extras);

    virtual void OnAdLoadedCallback();
    void OnAdFailedCallback();
    void OnAdExpiredCallback();
    void OnDisplayedEvent();
    void OnDismissedEvent();

protected:
    /// How long an ad may take to appear before the game goes on without it.
    struct ShowTimeout {
        /// For the log.
        std::string_view format;
        double seconds = 3;
    };

    FullScreenAd(Setup setup, std::string_view placementSuffix, ShowTimeout timeout)
        : AdUnitBase(std::move(setup), "default"), _placementSuffix(placementSuffix), _timeout(timeout) {}

    void UnregisterEvents() override;
    void SetLoaded(bool isLoaded);
    /// Ends the show, and loads the next ad.
    virtual void Complete() { CompleteWith(true); }
    void CompleteWith(bool result);
    /// Tells analytics that an ad has appeared.
    virtual void OnShowCallback() = 0;

private:
    Task<> CompleteUnlessDisplayed(CancellationToken token);

    std::string_view _placementSuffix;
    ShowTimeout _timeout;
    CancellationSource _timeoutSource;
    Analytics::Parameters _extras;
    bool _isLoaded = false;
    bool _shown = false;
};

} // namespace VornGames::Framework::Ads
