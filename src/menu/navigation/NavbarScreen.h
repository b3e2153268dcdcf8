#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "menu/navigation/NavbarToggle.h"

// clang-format off
namespace App { struct FeatureData; struct FeatureDatabase; class PlayerSave; }
namespace Challenges { class ChallengesSave; class ChallengesUtility; }
namespace Combat { class GearSave; class GearUtility; }
namespace Kto::UiFramework { class UIFrame; }
namespace Progression { class RewardPathUnlockInfo; }
namespace Shop { class ShopService; struct DailyOffer; }
namespace Utils::UserPrefs { class IUserPrefs; }
// clang-format on

namespace Main {

/// The tabs along the bottom of the menu: main, gear, customization, store and challenges. Each switches its feature's
/// screen on and off; a tab whose feature the trophy road has not reached shows a lock and the trophies that open it.
///
/// Closing the bar closes the feature screens but keeps the tabs as they are, so that opening it again brings back the
/// screen of the tab that was on.
class NavbarScreen : public UIScreen {
public:
    void ToggleMain(bool on) { mainToggle->Toggle(on); }
    void ToggleStore(bool on) { storeToggle->Toggle(on); }
    void ToggleChallenges(bool on) { eventToggle->Toggle(on); }
    /// Whether the store or the challenges tab is on, as a step at the end of a round may switch it.
    bool IsFeatureTabOn() const;

    /// Where the gear tab is, for the tutorial that points at it.
    RectTransform& GetGearTabRect() const { return *gearToggle->GetNode().GetComponent<RectTransform>(); }

protected:
    void OnCreated() override;
    void OnOpened() override;
    /// At its first opening, once the landing's toggle is on.
    void WireTabs();
    void OnClosed() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MainToggled(bool on);
    void GearToggled(bool on);
    void CustomizationToggled(bool on);
    Task<> OpenCustomization();
    void StoreToggled(bool on);
    void ChallengesToggled(bool on);

    void RefreshLocks();
    /// Locks the tab while its feature is locked, and shows its lock overlay.
    void LockTab(NavbarToggle& tab, const FeatureData* feature, Node& lockedContent, OptionalRef<Label> lockedText);
    void RefreshGearBadge();
    /// While something in the store is free, or it has offers that the player has not seen since they came.
    void RefreshStoreBadge();
    /// While a challenge waits to be opened.
    void RefreshChallengesBadge();
    void OnFreeItemCountChanged(int count);
    void OnDailyOffersReady(const std::vector<Shop::DailyOffer>& offers);

    Inject<UIFrame> _uiFrame{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<const FeatureDatabase> _featureDatabase{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<Combat::GearSave> _gearSave{this};
    Inject<Combat::GearUtility> _gearUtility{this};
    Inject<Shop::ShopService> _shopService{this};
    Inject<IUserPrefs> _userPrefs{this};
    Inject<Challenges::ChallengesUtility> _challengesUtility{this};
    Inject<Challenges::ChallengesSave> _challengesSave{this};

    Ref<NavbarToggle> mainToggle;
    Ref<NavbarToggle> gearToggle;
    Ref<NavbarToggle> customizationToggle;
    Ref<NavbarToggle> storeToggle;
    Ref<NavbarToggle> eventToggle;
    Ref<Node> gearLockedContent;
    Ref<Node> shopLockedContent;
    Ref<Node> eventLockedContent;
    Ref<Node> customizationLockedContent;
    OptionalRef<Label> gearLockedText;
    Ref<Label> shopLockedText;
    Ref<Label> customizationLockedText;
    Ref<Label> eventLockedText;

    bool _isReady = false;

    DESCRIBE(NavbarScreen, (UIScreen), mainToggle, gearToggle, customizationToggle, storeToggle, eventToggle,
             gearLockedContent, shopLockedContent, eventLockedContent, customizationLockedContent, gearLockedText,
             shopLockedText, customizationLockedText, eventLockedText)
};

} // namespace Main
