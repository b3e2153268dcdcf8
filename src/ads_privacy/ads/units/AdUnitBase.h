#pragma once

#include "framework/analytics/IVornAnalyticsProvider.h"

namespace VornGames::Framework::Ads {

/// What the units of all formats share. A unit stands for one format under one id, and knows no ad network: a subclass
/// adds one, and turns what it reports into calls of the `On...Callback` methods.
class AdUnitBase : public Object {
public:
    struct Setup {
        Ref<Analytics::IVornAnalyticsProvider> analytics;
        /// Who serves the ads, in one word.
        std::string mediation;
        /// Empty when the format is not used.
        std::string adUnit;
        /// Whether the next ad is loaded as soon as the last has gone.
        bool autoFetch = true;
    };

    Event<> OnAdClicked;
    /// A load failed.
    Event<> OnAdFailed;

    const std::string& GetAdUnit() const { return _setup.adUnit; }
    bool IsUsed() const { return !GetAdUnit().empty(); }
    /// That of the latest show, as analytics names it.
    const std::string& GetPlacement() const { return _placement; }

    /// Ends its use, and drops its subscribers.
    virtual void Destroy();
    virtual void OnAdClickedCallback();

protected:
    AdUnitBase(Setup setup, std::string placement) : _setup(std::move(setup)), _placement(std::move(placement)) {}

    void OnMade() override { RegisterEvents(); }
    virtual void RegisterEvents() { Log("RegisterEvents"); }
    virtual void UnregisterEvents();
    virtual void Log(std::string_view message) const = 0;
    Analytics::ImpressionData DescribeImpression() const;

    const Setup _setup;
    std::string _placement;
};

} // namespace VornGames::Framework::Ads
