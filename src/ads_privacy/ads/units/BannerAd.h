#pragma once

#include "ads_privacy/ads/units/AdUnitBase.h"

namespace VornGames::Framework::Ads {

/// The strip along the bottom of the screen. A network draws it over the game, so the unit keeps its place clear: from
/// the moment a banner is expected, so that the landing is laid out around it before it comes. A failed load keeps
/// the place, because the network tries again. Only hiding or ending the banner gives it up: a choice of the game's,
/// or of the player's in going premium, and never a race with a finger on its way to a button.
class BannerAd : public AdUnitBase {
public:
    /// Its height in pixels, without and with the inset at the bottom of the screen.
    Event<float, float> OnAdShown;

    explicit BannerAd(Setup setup) : AdUnitBase(std::move(setup), "default_banner") {}

    /// A height in pixels, plus the inset at the bottom of the screen.
    static float AddSafeArea(float height);

    bool IsShowing() const { return _isShowing; }
    bool IsLoaded() const { return _isLoaded; }

    /// Keeps the screen clear of where it will be, from now on, until it is hidden or destroyed.
    void KeepSpace();
    void GiveUpSpace();

    virtual void InitializeAd() {}
    virtual void Show();
    virtual void Hide();
    virtual void StartAutoRefresh() { Log("Start Auto Refresh"); }
    virtual void StopAutoRefresh() { Log("Stop Auto Refresh"); }
    void Destroy() override;

    void OnAdLoadedCallback(float height);
    void OnAdFailedCallback(const std::string& error);

protected:
    /// As the network sizes it before it has one to show; nothing for a unit that shows none.
    virtual float GetHeightInPoints() const { return 0; }
    void UnregisterEvents() override;
    void Log(std::string_view message) const final;

private:
    bool _isShowing = false;
    bool _isLoaded = false;
};

} // namespace VornGames::Framework::Ads
