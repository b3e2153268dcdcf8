/*
 * Loads a product's picture into an image, with the preloader showing the progress and the
 * outcome.
 */
#include "shop/screens/widgets/ProductIcon.h"

#include "shop/catalogue/ShopService.h"

namespace Shop::UI::ProductIcon {

using LoadingState = Kto::UI::PreloaderView::LoadingState;

Task<> Load(Ref<ShopService> shopService, Ref<Image> icon, Ref<Kto::UI::PreloaderView> preloader, std::string key,
            CancellationToken token) {
    icon->GetNode().SetActive(false);
    preloader->SetState(LoadingState::LoadingWheel);
    const Sprite* sprite = co_await shopService->GetProductSprite(std::move(key), &icon->GetNode(), token);
    // Either widget may be gone after the wait, or a cancelled load's widgets may already serve
    // another, so this precedes any use of them.
    if (token.IsCancelled() || !icon || !preloader)
        co_return;
    icon->SetSprite(sprite);
    icon->GetNode().SetActive(sprite != nullptr);
    preloader->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
}

} // namespace Shop::UI::ProductIcon
