/*
 * Builds a section's cards from the packs that the shop service has for its product type, and
 * keeps the two in step as cards fall away. Init adds the cards, gives them a frame to start and
 * then shows or hides the section; Refresh only takes cards away. The lists of packs and cards are
 * parallel, so an index means the same pair in both: AddCard extends them together and DropCard
 * shortens them together.
 */
#include "shop/screens/sections/ShopPackContainer.h"

#include "shop/screens/cards/ShopCardKinds.h"
#include "shop/screens/sections/ShopHorizontalSliderHandler.h"

namespace Shop::UI {
namespace {

constexpr float SlideSeconds = 0.2f;

} // namespace

Task<> ShopPackContainer::Init(Ref<Node> loadingScreen, Ref<ShopMenuScreen> shopMenuScreen) {
    _shopHorizontalSliderHandler = GetNode().GetComponent<ShopHorizontalSliderHandler>();
    if (!cardTemplate) {
        Log::Error("The shop's section of {} has no card template", EnumName(productType));
        co_return;
    }
    const IShopPacks packs = _shopService->GetShopPacks(productType);
    _loadedPacks.clear();
    _shopPacks.clear();
    for (const IShopPack& pack : packs) {
        if (IsAvailable(pack))
            AddCard(pack, loadingScreen, shopMenuScreen);
    }

    // A card that finds its pack unusable removes itself as it starts.
    co_await Wait::NextFrame();
    ShowWhileItHasCards();
    co_await Wait::EndOfFrame();
    // The layout is brought up to date first, because the arrows are worked out from the strip's
    // range.
    container->RebuildNow();
    if (_shopHorizontalSliderHandler)
        _shopHorizontalSliderHandler->UpdateArrows();
}

void ShopPackContainer::AddCard(const IShopPack& pack, const Ref<Node>& loadingScreen,
                                const Ref<ShopMenuScreen>& shopMenuScreen) {
    const Ref<ShopPackUI> card = cardTemplate.Instantiate(&container->GetNode());
    try {
        card->Init(pack, loadingScreen, shopMenuScreen);
    } catch (const std::exception& error) {
        Log::Error("A shop card of {} is left out: {}", EnumName(productType), error.what());
        card->GetNode().Destroy();
        return;
    }
    // Reached only when the card's Init has succeeded, so a card that throws leaves no entry in
    // either list.
    _loadedPacks.push_back(pack);
    _shopPacks.push_back(card);
}

bool ShopPackContainer::IsAvailable(const IShopPack& pack) const {
    return _shopUtility->IsAvailable(GetCardKind(cardTemplate), pack);
}

void ShopPackContainer::Refresh() {
    // The loop below dereferences each card, so those already gone must be out of the list by
    // then.
    DropDestroyedCards();
    // Runs backwards because DropCard moves the later entries down by one, and those have been
    // visited already. An empty list ends at once, since 0 is compared before the index is used.
    for (std::size_t i = _shopPacks.size(); i-- > 0;) {
        if (!IsAvailable(_shopPacks[i]->PackData)) {
            _shopPacks[i]->GetNode().Destroy();
            DropCard(i);
        }
    }
    ShowWhileItHasCards();
}

void ShopPackContainer::DropDestroyedCards() {
    for (std::size_t i = _shopPacks.size(); i-- > 0;) {
        if (!_shopPacks[i])
            DropCard(i);
    }
}

void ShopPackContainer::DropCard(std::size_t index) {
    // A pack that is not shown is not there to be claimed.
    _shopService->RemoveFreeItemCount(_loadedPacks.at(index));
    // Erasing comes after the pack has been read by this index, which from here on belongs to the
    // next pair.
    _shopPacks.erase(_shopPacks.begin() + static_cast<std::ptrdiff_t>(index));
    _loadedPacks.erase(_loadedPacks.begin() + static_cast<std::ptrdiff_t>(index));
}

void ShopPackContainer::ShowWhileItHasCards() {
    DropDestroyedCards();
    GetNode().SetActive(!_shopPacks.empty());
    if (_shopPacks.empty())
        Unregister();
}

Task<> ShopPackContainer::ScrollToSection(IShopPack pack) {
    DropDestroyedCards();
    const auto found = std::ranges::find(_loadedPacks, pack);
    // Cards of vanished packs were dropped above, so the place in the pack list is also the card's
    // place in the strip: the third pack gives 2.
    const int index = found == _loadedPacks.end() ? 0 : static_cast<int>(found - _loadedPacks.begin());
    if (_shopHorizontalSliderHandler)
        _shopHorizontalSliderHandler->MoveToTargetItem(index, SlideSeconds);
    // MoveToTargetItem does not wait for its scroll, so the caller is held here for as long as the
    // slide lasts.
    co_await Wait::Seconds(SlideSeconds);
}

void ShopPackContainer::OnDisable() {
    // Hidden itself, not merely closed with the shop.
    if (!GetNode().IsActive())
        Unregister();
}

void ShopPackContainer::OnDestroy() {
    Unregister();
}

void ShopPackContainer::Unregister() {
    if (!_shopService)
        return;
    for (const IShopPack& pack : _loadedPacks)
        _shopService->RemoveFreeItemCount(pack);
}

} // namespace Shop::UI
