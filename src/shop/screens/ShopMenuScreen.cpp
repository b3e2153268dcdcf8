/*
 * Starts the shop up once and scrolls it to a section on request. StartUp finds the sections,
 * waits for the framework and the content catalog, has each section build its cards, and then sets
 * `_isReady`. That flag releases scrolls requested earlier and lets OnOpened resume interrupted
 * lucky spins. Special offers are checked alongside, so a slow section does not hold them up.
 * Scroll positions are normalized, 1 being the top and 0 the bottom.
 */
#include "shop/screens/ShopMenuScreen.h"

#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "content/addressables/IAddressableService.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "shop/catalogue/ShopService.h"
#include "shop/screens/sections/ShopPackContainer.h"
#include "shop/screens/special_offers/SpecialOfferScreen.h"

namespace Shop::UI {
namespace {

// Seconds of game time.
constexpr double FrameworkTimeout = 5;
/// Sections that take longer fill in while the player looks.
constexpr double SectionsTimeout = 10;

// Gives the wait as a task that StartUp can keep and ask about after its timeout. The condition is
// taken by value so that the coroutine owns it while suspended.
Task<> Until(std::function<bool()> condition, CancellationToken token) {
    co_await Wait::Until(std::move(condition), std::move(token));
}

// Returns the first component on the node that implements the section interface, or null when the
// node is missing or has none.
Ref<IShopPackContainer> FindSection(const Ref<Node>& node) {
    if (!node)
        return nullptr;
    for (const Ref<Component>& component : node->GetComponents<Component>())
        if (Ref<IShopPackContainer> section = component.As<IShopPackContainer>())
            return section;
    return nullptr;
}

} // namespace

void ShopMenuScreen::OnCreated() {
    // A touch takes over from a scroll that another screen asked for.
    scrollRect->OnTouched.Subscribe(this, &ShopMenuScreen::StopScrolling);
}

// Only the first call starts the shop; later ones would collect and build the sections again.
void ShopMenuScreen::OnReady() {
    if (std::exchange(_isStarted, true))
        return;
    StartUp().Forget();
}

Task<> ShopMenuScreen::StartUp() {
    CollectSections();
    for (const Ref<IShopPackContainer>& section : _shopPackContainers)
        section->GetSectionObject().SetActive(false);

    const Task<> framework = Until([this] { return _vornFrameworkGateway->IsReady(); }, GetDestroyToken());
    // The race ends either way without saying which side won, so the task itself is asked
    // afterwards.
    co_await Wait::Seconds(FrameworkTimeout).OrDone(framework);
    if (!framework.IsDone()) {
        Log::Warning("The shop stays empty: the framework was not ready within {} s", FrameworkTimeout);
        // CheckSpecialOffers does not run on this path, so the check is marked as done here.
        _hasCheckedSpecialOffers = true;
        co_return;
    }
    co_await Wait::Until([this] { return _addressableService->IsCatalogReady(); });

    std::vector<Task<>> sections;
    for (const Ref<IShopPackContainer>& section : _shopPackContainers)
        sections.push_back(InitSection(section));
    CheckSpecialOffers().Forget();
    // One limit for all the sections together, not ten seconds for each.
    co_await Wait::Seconds(SectionsTimeout).OrDone(WhenAll(std::move(sections)));

    co_await Wait::EndOfFrame();
    RebuildLayout();
    _isReady = true;
    // Spins that wait go on as the shop is shown, whatever the store holds; the landing does the same.
    if (IsOpened())
        _shopService->TryOpenInterruptedLuckySpinPacks();
}

Task<> ShopMenuScreen::CheckSpecialOffers() {
    // Marks the check as done on each way out, including a locked shop, no offers and a cancelled
    // wait.
    const ScopeExit checked{[this] { _hasCheckedSpecialOffers = true; }};
    if (!_rewardPathUnlockInfo->IsFeatureUnlocked(_featureDatabase->Shop))
        co_return;
    co_await Wait::Until([this] { return _shopService->IsReady(); }, GetDestroyToken());
    // This screen is made while the frame is still taking in its list, of which the offers' screen is a later entry.
    co_await Wait::NextFrame(GetDestroyToken());
    std::vector<Product> products = _shopService->GetProductsByType(ProductType::SpecialOffer);
    if (!products.empty() && _menuFrame)
        _menuFrame->Open<SpecialOfferScreen>({.SpecialOfferProducts = std::move(products), .FromButton = false});
}

// A node without a section component is hidden, and a reference that is not set is skipped, so the
// shop works with any subset of its sections.
void ShopMenuScreen::CollectSections() {
    _shopPackContainers.clear();
    for (const Ref<Node>& node : {shopBundleContainer, luckySpinPackContainer, offerPackContainer, gemPackContainer,
                                  coinPackContainer, ticketPackContainer, chestPackContainer}) {
        if (Ref<IShopPackContainer> section = FindSection(node))
            _shopPackContainers.push_back(std::move(section));
        else if (node)
            node->SetActive(false);
    }
}

Task<> ShopMenuScreen::InitSection(Ref<IShopPackContainer> section) {
    // A section that fails stays hidden, and the rest of the shop still scrolls.
    bool hasFailed = false;
    try {
        co_await section->Init(loadingScreen, this);
    } catch (const OperationCancelled&) {
        // Caught ahead of the general handler, so that a cancellation goes on to the caller and is
        // not logged as a section that failed.
        throw;
    } catch (const std::exception& error) {
        Log::Error("A section of the shop is left out: {}", error.what());
        hasFailed = true;
    }
    if (hasFailed && section)
        section->GetSectionObject().SetActive(false);
    // Done after each section, failed or not, so that one finishing after StartUp's time limit
    // still gets its place.
    RebuildLayout();
}

// Goes back to the top, then refreshes the sections before the layout is rebuilt, since a refresh
// can change what they take up.
void ShopMenuScreen::OnOpened() {
    scrollRect->SetNormalizedPosition(1);
    for (const Ref<IShopPackContainer>& section : _shopPackContainers)
        if (section)
            section->Refresh();
    RebuildLayout();
    if (_isReady)
        _shopService->TryOpenInterruptedLuckySpinPacks();
}

void ShopMenuScreen::OnClosed() {
    StopScrolling();
    OnClose.Raise();
}

// Two scrolls in turn: the section first brings the pack into place within itself, then the shop
// scrolls to the section.
Task<> ShopMenuScreen::ScrollToLuckySpinSection(LuckySpinPack pack) {
    if (const Ref<ShopPackContainer> section = luckySpinPackContainer->GetComponent<ShopPackContainer>())
        co_await section->ScrollToSection(IShopPack{std::move(pack)});
    co_await ScrollToSection(luckySpinPackContainer);
}

Task<> ShopMenuScreen::ScrollToSection(Ref<Node> section) {
    co_await Wait::Until([this] { return _isReady; });
    if (!section)
        co_return;
    const float target = GetNormalizedPositionByIndex(section->GetSiblingIndex());
    // The time grows with the distance, `scrollDuration` being that of the full range: from 1 to
    // 0.25 with a duration of 2 takes 1.5 seconds, unless the minimum is longer.
    const float duration =
        std::max(minScrollDuration, std::abs(scrollRect->GetNormalizedPosition() - target) * scrollDuration);
    AnimateScrollRect(target, duration);
    // Waits out the planned time, so a touch that stops the scroll does not end this task sooner.
    co_await Wait::Seconds(duration);
}

float ShopMenuScreen::GetNormalizedPositionByIndex(int index) {
    RectTransform& content = scrollRect->GetContent();
    const Node& contentNode = content.GetNode();
    if (index < 0 || index >= contentNode.GetChildCount()) {
        Log::Error("Invalid parameters.");
        return 0;
    }
    // The range and the section's size are read right after this, and would be stale if sections
    // had changed since the last layout.
    RebuildLayout();
    const float range = scrollRect->GetRange();
    // Content that fits the view has nowhere to scroll to.
    if (range <= 0)
        return 1;
    RectTransform& target = *contentNode.GetChild(index).GetComponent<RectTransform>();
    // A section taller than the view shows its heading rather than its middle.
    const bool fits = target.GetSize().y <= scrollRect->GetViewportLength();
    const float offset = scrollRect->FindPositionOf(target, fits ? 0.5f : 0);
    // Offsets count from the top and normalized positions from the bottom, hence the inversion.
    // With a range of 2000, an offset of 500 gives 0.75, and one of 2600 is clamped to 0, the
    // bottom.
    return 1 - std::clamp(offset / range, 0.0f, 1.0f);
}

void ShopMenuScreen::AnimateScrollRect(float position, float duration) {
    scrollRect->ScrollTo(scrollRect->GetRange() * (1 - position), duration, Ease::InOutQuad).Forget();
}

void ShopMenuScreen::StopScrolling() const {
    if (scrollRect && scrollRect->IsGliding())
        scrollRect->StopMovement();
}

void ShopMenuScreen::RebuildLayout() const {
    scrollRect->GetContent().RebuildNow();
}

} // namespace Shop::UI
