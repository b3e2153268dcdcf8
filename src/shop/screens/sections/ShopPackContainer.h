#pragma once

#include "engine/ui/Ui.h"
#include "shop/catalogue/ShopUtility.h"
#include "shop/screens/IShopPackContainer.h"
#include "shop/screens/cards/ShopPackUI.h"

namespace Shop::UI {

class ShopHorizontalSliderHandler;

/// A section of packs for soft currency: one card from `cardTemplate` under `container` for each pack of its
/// `productType` that the player has a use for. It builds its cards once and shows itself while it has any. A slider
/// on the same node, if there is one, moves the cards sideways.
///
/// The packs of its cards count towards the store's free items only while the section shows them: it takes them off
/// the count when it hides itself or goes, not when the whole shop closes.
class ShopPackContainer : public Component, public IShopPackContainer {
public:
    Node& GetSectionObject() override { return GetNode(); }
    Task<> Init(Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) override;
    void Refresh() override;
    /// Slides the cards to that pack's, or to the first when it has none.
    Task<> ScrollToSection(IShopPack pack);

    int GetCardCount() const { return static_cast<int>(_shopPacks.size()); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    /// A card that fails to start is left out.
    void AddCard(const IShopPack& pack, const Ref<Node>& loadingScreen, const Ref<ShopMenuScreen>& shopMenuScreen);
    bool IsAvailable(const IShopPack& pack) const;
    /// Forgets the cards that have gone, and so their packs.
    void DropDestroyedCards();
    /// Takes its pack off the free items too.
    void DropCard(std::size_t index);
    void ShowWhileItHasCards();
    void Unregister();

    Prefab<ShopPackUI> cardTemplate;
    ProductType productType = ProductType::None;
    Ref<RectTransform> container;

    Inject<ShopService> _shopService{this};
    Inject<ShopUtility> _shopUtility{this};

    Ref<ShopHorizontalSliderHandler> _shopHorizontalSliderHandler;
    /// The packs that have a card, in step with the cards.
    std::vector<IShopPack> _loadedPacks;
    std::vector<Ref<ShopPackUI>> _shopPacks;

    DESCRIBE(ShopPackContainer, (Component), cardTemplate, productType, container)
};

} // namespace Shop::UI
