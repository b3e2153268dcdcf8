/*
 * Turns the shop's products of one type into cards, loading their templates concurrently but
 * placing them in price order. `Init` sets up `_work`, whose token the waits and loads share, and
 * `PopulateIAPPacks` then sorts the products and gives each available one a number.
 * `LoadUiElement` fetches a template, waits until `_turn` reaches its number, places the card and
 * moves `_turn` on. `Refresh` follows each placement, so the section appears with its first active
 * card.
 */
#include "shop/screens/sections/IAPPackContainer.h"

#include "app/ui_framework/helpers/PreLoadingService.h"
#include "content/providers/AddressableShopUIElementProvider.h"
#include "engine/base/ScopeExit.h"
#include "engine/ui/RectTransform.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "shop/catalogue/ShopService.h"
#include "shop/catalogue/ShopUtility.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/cards/ShopUIElement.h"

namespace Shop::UI {

Task<> IAPPackContainer::Init(Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) {
    _loadingScreen = std::move(loadingScreen);
    _shopMenuScreen = std::move(shopMenuScreen);
    _work = CancellationSource::LinkedTo({GetDestroyToken()});
    // The run's services are gone from the restart's first moment, and its loads then end as cancelled: a card placed
    // after that could not be set up, and a stand-in for a load that the restart ended would be as wrong.
    _gateway->OnBeforeRestart.Subscribe(this, [this] { _work.Cancel(); });
    return PopulateIAPPacks();
}

void IAPPackContainer::Refresh() {
    GetNode().SetActive(CountCards() > 0);
}

Task<> IAPPackContainer::PopulateIAPPacks() {
    co_await Wait::Until([this] { return _shopService->IsReady(); }, _work.GetToken());
    std::vector<Product> products = _shopService->GetProductsByType(productType);
    // Stable, so equal prices keep the service's order: 5, 1, 5 becomes 1, then the first 5, then
    // the second.
    std::ranges::stable_sort(products, {}, &Product::price);
    if (products.empty())
        co_return;

    int order = 0;
    for (const Product& product : products) {
        // The number rises only for products that are handed out. With the middle one of three
        // unavailable the others get 0 and 1; a gap would leave later cards waiting for a turn
        // that never comes.
        if (_shopUtility->IsAvailableShopBundle(product))
            HandOut(product, order++);
    }
    Refresh();
    co_await Wait::EndOfFrame(_work.GetToken());
    GetNode().GetComponent<RectTransform>()->RebuildNow();
}

void IAPPackContainer::HandOut(const Product& product, int order) {
    // The product is captured by value, since the load may run after the list in
    // `PopulateIAPPacks` is gone.
    std::function<Task<>()> load = [this, product, order] { return LoadUiElement(product, order); };
    if (!_preLoadingService) {
        load().Forget();
        return;
    }
    _preLoadingService->AddLoadTask(std::move(load),
                                    [screen = _shopMenuScreen] { return screen && screen->IsOpened(); });
}

Task<> IAPPackContainer::LoadUiElement(Product product, int order) {
    const Template* look = co_await LoadCardTemplate(product.productVisual);
    // Throwing here leaves `_turn` where it is, which strands no one: the cards waiting for it
    // watch the same token.
    _work.GetToken().ThrowIfCancelled();
    co_await Wait::Until([this, order] { return _turn == order; }, _work.GetToken());
    // Created only once the turn has come, so a card cannot advance the count early. It also
    // covers the exit without a template and an exception while placing.
    const ScopeExit nextTurn{[this] { ++_turn; }};

    if (!look)
        look = _shopUtility->GetFallbackShopUI(productType);
    if (!look) {
        Log::Warning("The product {} has no card: neither its own nor one of its kind", product.productID);
        co_return;
    }
    PlaceCard(*look, product);
}

Task<const Template*> IAPPackContainer::LoadCardTemplate(std::string visual) {
    if (visual.empty())
        co_return nullptr;
    // With two tries, an empty first load waits one second and asks again; an empty second one
    // returns null at once, without a further wait.
    for (int attempt = 1;; ++attempt) {
        try {
            if (const Template* look = co_await _addressableShopUIElementProvider->LoadAsync(
                    visual, &GetPackParent(), _work.GetToken(), false, LoadTimeout))
                co_return look;
        } catch (const OperationCancelled&) {
            // The provider cancels too when the shop's own catalogue cannot be had, which asking again won't mend.
            if (_work.IsCancelled())
                throw;
            co_return nullptr;
        } catch (const std::exception& error) {
            Log::Warning("The card {} could not be loaded: {}", visual, error.what());
            co_return nullptr;
        }
        if (attempt == LoadTries)
            co_return nullptr;
        co_await Wait::Seconds(RetryInterval, _work.GetToken());
    }
}

void IAPPackContainer::PlaceCard(const Template& look, const Product& product) {
    const Ref<Node> node = look.Instantiate(&GetPackParent());
    const Ref<ShopUIElement> card = node->GetComponent<ShopUIElement>();
    if (!card) {
        Log::Warning("The card of {} is left out: its template has no ShopUIElement", product.productID);
        node->Destroy();
        return;
    }
    // A card of the backend's may not be able to show what the catalogue puts in it; half made, it would sell it.
    try {
        card->Init(product, _loadingScreen);
    } catch (const std::exception& error) {
        Log::Warning("The card of {} is left out: {}", product.productID, error.what());
        // Switched off before it is destroyed, so that `CountCards` passes over it in the
        // `Refresh` below even if it is still among the children.
        node->SetActive(false);
        node->Destroy();
    }
    Refresh();
}

int IAPPackContainer::CountCards() {
    int cards = 0;
    // Other children of the parent, such as nodes without a `ShopUIElement`, do not count and
    // cannot keep an empty section visible.
    for (const Owned<Node>& child : GetPackParent().GetChildren())
        cards += child->IsActive() && child->GetComponent<ShopUIElement>() ? 1 : 0;
    return cards;
}

} // namespace Shop::UI
