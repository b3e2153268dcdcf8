#pragma once

#include "shop/catalogue/Product.h"
#include "shop/screens/IShopPackContainer.h"

// clang-format off
namespace Content { class AddressableShopUIElementProvider; }
namespace Kto::UI { class PreLoadingService; }
namespace Shop { class ShopService; class ShopUtility; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI {

/// A section of the store's products of one kind, "screens/shop/sections/GemSection": a card for each, the cheapest
/// first. Each product names its card, a template that the backend publishes; where that cannot be had, the kind's
/// packaged card stands in.
///
/// Cards load side by side and take their places in turn. Every load ends its turn however it ends (placed, stood in
/// for or failed), so that no card waits on one that never came. A load that comes back empty is tried again a second
/// later, a few times; one that fails outright is not, since asking again would fail again. A restart ends them all
/// at once, placing nothing more.
class IAPPackContainer : public Component, public IShopPackContainer {
public:
    /// A card load is given up after this many tries, this far apart, each of at most `LoadTimeout` seconds.
    static constexpr int LoadTries = 2;
    static constexpr double RetryInterval = 1;
    static constexpr double LoadTimeout = 5;

    Node& GetSectionObject() override { return GetNode(); }
    /// Ends once every card's load has begun; the cards come in after.
    Task<> Init(Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) override;
    /// Shown while it holds a card.
    void Refresh() override;

    ProductType productType = ProductType::None;

protected:
    /// What the cards are placed in, after whatever it held before them.
    virtual Node& GetPackParent() { return GetNode(); }

private:
    Task<> PopulateIAPPacks();
    /// The load runs behind the loading overlay while the shop is open, where the menu has one.
    void HandOut(const Product& product, int order);
    Task<> LoadUiElement(Product product, int order);
    /// Null when the product's own card is not to be had.
    Task<const Template*> LoadCardTemplate(std::string visual);
    void PlaceCard(const Template& look, const Product& product);
    int CountCards();

    Inject<ShopService> _shopService{this};
    Inject<ShopUtility> _shopUtility{this};
    Inject<Content::AddressableShopUIElementProvider> _addressableShopUIElementProvider{this};
    Inject<Kto::UI::PreLoadingService> _preLoadingService{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    /// Ends the section's loads when it is destroyed, or as soon as a restart begins.
    CancellationSource _work;
    Ref<Node> _loadingScreen;
    Ref<ShopMenuScreen> _shopMenuScreen;
    /// The order of the card whose place comes next.
    int _turn = 0;

    DESCRIBE(IAPPackContainer, (Component), productType)
};

} // namespace Shop::UI
