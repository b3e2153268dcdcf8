#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "shop/catalogue/Product.h"

#include <deque>

// clang-format off
namespace App { class AnalyticService; struct FeatureDatabase; class IRoadUnlocks; }
namespace CustomizationSystem { class CustomizationService; }
namespace Kto::UI { class PreLoadingService; }
namespace Kto::UiFramework { class UIFrame; }
namespace Main { class BackgroundControllerCostume; }
namespace Shop { class ShopService; struct SpecialOfferVisual; }
// clang-format on

namespace Shop::UI {

class SpecialOfferPopup;

struct SpecialOfferProperties {
    /// Shown in this order.
    std::vector<Product> SpecialOfferProducts;
    /// Opened by the player from an offer's button, which no limit holds back; otherwise forced by the shop.
    bool FromButton = false;
};

/// Special offers as popups over the menu, one at a time: "screens/shop/SpecialOffer". The shop forces it open with
/// every special offer of the store, each shown only as often as its day's limit and its intervals allow; an offer's
/// button on the landing opens it with that one offer, unlimited. An offer of a costume the player already has is
/// never shown. Offers still queued when it closes come first the next time. It closes once nothing is left to show,
/// also when an offer's look cannot be loaded, so that it never stands open with nothing to close.
class SpecialOfferScreen : public UIScreenWith<SpecialOfferProperties>, public IInjectionReady {
public:
    /// The preference that counts today's showings of the offer.
    static std::string ShowCountKeyByDay(const Product& product);
    /// Today's shop day by server time.
    static int GetDayCount();
    /// Marks now, in real seconds since start-up, as the time of the last popup's close.
    static void UpdateLastShowTime();

    /// Never for an offer of a costume the player has. The first test of the day marks an offer that shows at start
    /// as shown once.
    bool CheckAvailableToShow(const Product& product);

    void OnReady() override;

private:
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroy() override;

    Routine OpenWhenReady();
    void OnCostumeAdded(const std::string& id);
    void TryShowNextPopup();
    bool Passes(const Product& product);
    Task<> LoadSpecialOfferPopup(Product product);
    /// Null for a look without a sound popup.
    Ref<SpecialOfferPopup> MakePopup(const SpecialOfferVisual* visual);
    void ShowPopup(Ref<SpecialOfferPopup> popup, const Product& product);
    void ClosePopup();
    bool IsShopOpenToOffers() const;
    bool IsMainMenuOpen() const;
    VornGames::Savable::ISavableData<int> GetShowCount(const Product& product) const;

    Inject<ShopService> _shopService{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _rewardPathUnlockInfo{this};
    Inject<VornGames::Savable::ISavableDataFactory> _savableDataFactory{this};
    Inject<App::AnalyticService> _analyticService{this};
    Inject<Kto::UI::PreLoadingService> _preLoadingService{this};
    /// The menu's costume stage, which a popup borrows while it shows a costume.
    Inject<Main::BackgroundControllerCostume> _costumePreview{this, WhileBound, "Costumes"};

    /// Holds the popup.
    Ref<Node> content;
    /// Covers the menu behind the popup; a tap on it closes the popup too.
    Ref<Button> closeButton;
    /// The landing: while it is open, an offer that is still loading is covered by the pre-loading overlay.
    Prefab<UIScreen> mainMenuScreen;

    std::deque<Product> _specialOfferProductQueue;
    VornGames::Savable::ISavableData<int> _attemptCount;
    VornGames::Savable::ISavableData<int> _attemptCountWhileLockShop;
    bool _isReady = false;
    bool _isInjected = false;
    Ref<SpecialOfferPopup> _activePopup;
    CancellationSource _cts;

    /// Real seconds since start-up at which the last popup closed, for every opening in this run.
    static inline double LastShowTime = 0;

    DESCRIBE(SpecialOfferScreen, (UIScreen), content, closeButton, mainMenuScreen)
};

} // namespace Shop::UI
