#pragma once

#include "ads_privacy/ads/units/AdUnitBase.h"

namespace VornGames::Framework::Ads {

/// The strip along the bottom of the screen.
class BannerAd : public AdUnitBase {
public:
    /// Its height in pixels, without and with the inset at the bottom of the screen.
    Event<float, float> OnAdShown;

    explicit BannerAd(Setup setup) : AdUnitBase(std::move(setup), "default_banner") {}

    /// A height in pixels, plus the inset at the bottom of the screen.
    static float AddSafeArea(float height);

    bool IsShowing() const { return _isShowing; }
    bool IsLoaded() const { return _isLoaded; }

    virtual void InitializeAd() {}
    virtual void Show();
    virtual void Hide();
    virtual void StartAutoRefresh() { Log("Start Auto Refresh"); }
    virtual void StopAutoRefresh() { Log("Stop Auto Refresh"); }
    void Destroy() override;

    void OnAdLoadedCallback(float height);
    void OnAdFailedCallback(const std::string& error);

protected:
    void UnregisterEvents() override;
    void Log(std::string_view message) const final;

private:
    bool _isShowing = false;
    bool _isLoaded = false;
};

} // namespace VornGames::Framework::Ads
