#pragma once

#include "app/configs/ShopPacks.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/scroll/ScrollView.h"
#include "shop/screens/IShopPackContainer.h"

// clang-format off
namespace App { struct FeatureDatabase; class IRoadUnlocks; }
namespace Content { class IAddressableService; }
namespace Kto::UiFramework { class UIFrame; }
namespace Shop { class ShopService; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI {

/// The store tab of the menu, "screens/shop/Shop": one scroll of sections, each a node of the template that holds an
/// `IShopPackContainer` (a section without one stays hidden). It starts its sections once, when the scene makes it,
/// so that the cards are there by the time the player opens the tab; each opening only drops what is no longer on
/// offer. Other screens send the player to a section with the `ScrollTo...` calls, which wait for that start-up.
class ShopMenuScreen : public UIScreen, public IInjectionReady {
public:
    /// Raised each time it closes, for cards whose icons are still in the air.
    Event<> OnClose;

    bool IsReady() const { return _isReady; }
    /// Whether the start-up has decided about the special offers: it has opened them, found none or given up.
    bool HasCheckedSpecialOffers() const { return _hasCheckedSpecialOffers; }

    Task<> ScrollToCoinSection() { return ScrollToSection(coinPackContainer); }
    Task<> ScrollToGemSection() { return ScrollToSection(gemPackContainer); }
    Task<> ScrollToTicketSection() { return ScrollToSection(ticketPackContainer); }
    Task<> ScrollToChestSection() { return ScrollToSection(chestPackContainer); }
    Task<> ScrollToOfferSection() { return ScrollToSection(offerPackContainer); }
    /// Slides the lucky spin section to that pack's card (the first when it has none), then scrolls to the section.
    Task<> ScrollToLuckySpinSection(LuckySpinPack pack);
    /// Puts the middle of that child of the scroll's content in the middle of the view, as far as the content allows.
    Task<> ScrollToSection(Ref<Node> section);
    /// Lays the sections out again, after one has changed its size or shown itself.
    void RefreshContentRect() const { RebuildLayout(); }

    /// The scroll's normalized position, from 1 at the top to 0 at the bottom, that centres the content's child of
    /// that index. 0 and an error for an index outside the content.
    float GetNormalizedPositionByIndex(int index);
    /// Glides there over that many seconds; a touch stops it.
    void AnimateScrollRect(float position, float duration);

    void OnReady() override;

    /// How long a scroll of the whole content takes, and the least that any scroll takes.
    float scrollDuration = 1;
    float minScrollDuration = 0.25f;

private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

    Task<> StartUp();
    void CollectSections();
    Task<> InitSection(Ref<IShopPackContainer> section);
    /// Once the shop is open to the player, the store's special offers pop up over the menu.
    Task<> CheckSpecialOffers();
    void RebuildLayout() const;
    void StopScrolling() const;

    Ref<Node> shopBundleContainer;
    Ref<Node> luckySpinPackContainer;
    Ref<Node> offerPackContainer;
    Ref<Node> gemPackContainer;
    Ref<Node> coinPackContainer;
    Ref<Node> ticketPackContainer;
    Ref<Node> chestPackContainer;
    Ref<ScrollView> scrollRect;
    /// The shop's overlay while artwork loads, handed to every section and card.
    Ref<Node> loadingScreen;

    Inject<ShopService> _shopService{this};
    /// The menu's frame, which is bound only after it has made this screen.
    Inject<Kto::UiFramework::UIFrame> _menuFrame{this, WhileBound};
    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _rewardPathUnlockInfo{this};
    Inject<Content::IAddressableService> _addressableService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};

    /// In the order in which they start and refresh, which need not be their order on screen.
    std::vector<Ref<IShopPackContainer>> _shopPackContainers;
    bool _isReady = false;
    bool _isStarted = false;
    bool _hasCheckedSpecialOffers = false;

    DESCRIBE(ShopMenuScreen, (UIScreen), shopBundleContainer, luckySpinPackContainer, offerPackContainer,
             gemPackContainer, coinPackContainer, ticketPackContainer, chestPackContainer, scrollRect, loadingScreen,
             scrollDuration, minScrollDuration)
};

} // namespace Shop::UI
