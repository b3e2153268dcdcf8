/*
 * Shows special offers one popup at a time and closes the screen when the queue has nothing left
 * that may be shown. Opening fills the queue once the screen is ready; TryShowNextPopup then takes
 * products off it until one passes, and hands that one's loading to the preloading service.
 * Closing a popup, or failing to make one, leads back to TryShowNextPopup. Saved show counts,
 * attempt counts and the time of the last close limit forced offers, while offers opened from the
 * button skip those limits.
 */
#include "shop/screens/special_offers/SpecialOfferScreen.h"

#include "app/analytics/AnalyticService.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/ui_framework/helpers/PreLoadingService.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "engine/tween/Tweens.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "shop/catalogue/ShopService.h"
#include "shop/catalogue/SpecialOfferLimits.h"
#include "shop/catalogue/SpecialOfferVisual.h"
#include "shop/packs/ShopDay.h"
#include "shop/screens/special_offers/SpecialOfferPopup.h"

namespace Shop::UI {
namespace {

constexpr double VisualTimeout = 5;
constexpr float PopupGrowSeconds = 0.3f;

} // namespace

std::string SpecialOfferScreen::ShowCountKeyByDay(const Product& product) {
    // The day number goes into the key along with the product, so showings are counted for each
    // shop day.
    return SpecialOfferLimits::ShowCountKeyByDay(product, GetDayCount());
}

int SpecialOfferScreen::GetDayCount() {
    return ShopDay::FromUnixSeconds(Halyx::Session::GetTime());
}

void SpecialOfferScreen::UpdateLastShowTime() {
    // Uses the same clock as `now` in Passes, where both times go to the limits together.
    LastShowTime = Time::GetUnscaledTime();
}

void SpecialOfferScreen::OnReady() {
    // The exchange returns the old value, so only the first call gets past this and the counters
    // are created once.
    if (std::exchange(_isInjected, true))
        return;
    _attemptCount = _savableDataFactory->Create("attempt_count", 0);
    _attemptCountWhileLockShop = _savableDataFactory->Create("attempt_count_while_lock_shop", 0);
    content->SetActive(false);
    // Set last, because it releases OpenWhenReady, whose route through Passes reads the counters
    // created above.
    _isReady = true;
}

void SpecialOfferScreen::OnOpened() {
    _customizationService->OnCostumeAdded.Subscribe(this, &SpecialOfferScreen::OnCostumeAdded);
    if (!IsShopOpenToOffers()) {
        // The match interval counts from the matches played while the offers could not be shown.
        _attemptCountWhileLockShop.Set(_attemptCount ? _attemptCount.Get() : 0);
        Close();
        return;
    }
    StartRoutine(OpenWhenReady());
}

bool SpecialOfferScreen::IsMainMenuOpen() const {
    return mainMenuScreen && _uiFrame->IsOpened(mainMenuScreen.GetComponentType());
}

bool SpecialOfferScreen::IsShopOpenToOffers() const {
    // A session time of 0 is treated as no time at all; the shop day, and so the key of the show
    // counts, is derived from that time.
    return _rewardPathUnlockInfo->IsFeatureUnlocked(_featureDatabase->Shop) && Halyx::Session::GetTime() != 0;
}

Routine SpecialOfferScreen::OpenWhenReady() {
    co_await Wait::Until([this] { return _isReady; });
    for (const Product& product : Parameters.SpecialOfferProducts)
        _specialOfferProductQueue.push_back(product);
    TryShowNextPopup();
}

void SpecialOfferScreen::OnClosed() {
    _customizationService->OnCostumeAdded.Unsubscribe(this, &SpecialOfferScreen::OnCostumeAdded);
}

void SpecialOfferScreen::OnDestroy() {
    _cts.Cancel();
}

// A costume granted meanwhile may rule out what is queued, and ends the chain when nothing else may be shown.
void SpecialOfferScreen::OnCostumeAdded(const std::string&) {
    // While a popup is up nothing needs doing: ClosePopup moves the queue on, and each product is
    // tested again as it is taken.
    if (!_activePopup)
        TryShowNextPopup();
}

bool SpecialOfferScreen::CheckAvailableToShow(const Product& product) {
    const auto showCount = GetShowCount(product);
    if (SpecialOfferLimits::OffersOwnedCostume(
            product, [this](std::string_view id) { return _customizationService->HasCostume(id); }))
        return false;
    // For a show-at-start offer a stored 0 becomes 1 here, while Passes goes on with the 0 it read
    // earlier. If the limits let the offer through, Passes writes 0 + 1 = 1, so the showing is not
    // counted twice.
    if (showCount.Get() == 0 && product.showStart)
        showCount.Set(1);
    return true;
}

VornGames::Savable::ISavableData<int> SpecialOfferScreen::GetShowCount(const Product& product) const {
    return _savableDataFactory->Create(ShowCountKeyByDay(product), 0);
}

bool SpecialOfferScreen::Passes(const Product& product) {
    const auto showCount = GetShowCount(product);
    // Read before the test of availability, which may mark a show-at-start offer as shown.
    const int dayCount = showCount.Get();
    if (!CheckAvailableToShow(product))
        return false;
    // The player asked for this offer, so the limits are not consulted and the count is not raised
    // any further.
    if (Parameters.FromButton)
        return true;
    const SpecialOfferLimits::Counters counters{
        .attemptCount = _attemptCount.Get(),
        .attemptCountWhileLockShop = _attemptCountWhileLockShop.Get(),
        .now = Time::GetUnscaledTime(),
        .lastShowTime = LastShowTime,
    };
    // Judged by the count read at the top; reading it again here could give the 1 that
    // CheckAvailableToShow has just written.
    if (!SpecialOfferLimits::AllowsForcedShowing(product, dayCount, counters))
        return false;
    showCount.Set(dayCount + 1);
    return true;
}

void SpecialOfferScreen::TryShowNextPopup() {
    // Drops the handler tied to the previous popup; ShowPopup subscribes a new one for the next.
    closeButton->OnClick.Clear();
    while (!_specialOfferProductQueue.empty()) {
        Product product = std::move(_specialOfferProductQueue.front());
        _specialOfferProductQueue.pop_front();
        if (!Passes(product))
            continue;
        // The task owns its product, since the local ends with this call. LoadSpecialOfferPopup
        // takes it by value, so its coroutine has its own copy across the await.
        _preLoadingService->AddLoadTask([this, product = std::move(product)] { return LoadSpecialOfferPopup(product); },
                                        [this] { return IsMainMenuOpen(); });
        // Only one product is handed over at a time; the rest of the queue waits until that popup
        // has closed or could not be made.
        return;
    }
    if (IsOpened())
        CloseAsync().Forget();
}

Task<> SpecialOfferScreen::LoadSpecialOfferPopup(Product product) {
    const SpecialOfferVisual* visual =
        co_await _shopService->GetSpecialOfferData(product.productVisual, &GetNode(), _cts.GetToken(), VisualTimeout);
    // A visual that did not load, a template that throws and one without the popup component all
    // come back as null, so one branch handles them.
    const Ref<SpecialOfferPopup> popup = MakePopup(visual);
    if (!popup) {
        // Nothing to show and nothing to close: the next offer, or the menu again.
        Log::Warning("The special offer '{}' is not shown: its look '{}' did not load", product.productID,
                     product.productVisual);
        // Each try takes its product off the queue for good, so a run of failures ends when the
        // queue is empty.
        TryShowNextPopup();
        co_return;
    }
    _analyticService->TrackSpecialOffer(visual->GetAssetName(), Parameters.FromButton ? "main menu" : "forced");
    ShowPopup(popup, product);
}

Ref<SpecialOfferPopup> SpecialOfferScreen::MakePopup(const SpecialOfferVisual* visual) {
    if (!visual || !visual->specialOfferPopup)
        return nullptr;
    Ref<Node> node;
    try {
        node = visual->specialOfferPopup->Instantiate(content);
    } catch (const std::exception& error) {
        Log::Warning("A special offer's popup is broken: {}", error.what());
        return nullptr;
    }
    const Ref<SpecialOfferPopup> popup = node->GetComponent<SpecialOfferPopup>();
    // The node has already been made under `content`, so without the component it must be removed
    // here.
    if (!popup)
        node->Destroy();
    return popup;
}

void SpecialOfferScreen::ShowPopup(Ref<SpecialOfferPopup> popup, const Product& product) {
    _activePopup = popup;
    content->SetActive(true);
    Node& node = popup->GetNode();
    // The template's own scale is the target of the tween, so it is read before the node is set to
    // zero: a template at 0.9 grows from 0 to 0.9.
    const Vec3 scale = node.GetLocalScale();
    node.SetLocalScale(Vec3{0});
    Tweens::Scale(&node, scale, PopupGrowSeconds).SetEase(Ease::OutBack);
    popup->Init(product, [this] { ClosePopup(); }).Forget();
    closeButton->OnClick.Subscribe(this, [this] {
        closeButton->OnClick.Clear();
        ClosePopup();
    });
}

void SpecialOfferScreen::ClosePopup() {
    // The popup's own button and the screen's button both lead here, so a call with no popup up
    // must do nothing.
    if (!_activePopup)
        return;
    // The popup turns the preview on for its costume but does not turn it off, so that is done
    // here.
    if (_costumePreview)
        _costumePreview->SetStatus(false);
    _activePopup->GetNode().Destroy();
    _activePopup = nullptr;
    content->SetActive(false);
    closeButton->SetEnabled(true);
    // The next offer's interval is measured against the close before this one.
    TryShowNextPopup();
    UpdateLastShowTime();
}

} // namespace Shop::UI
