/*
 * Fills a popup from the offer in `Parameters` and turns a press on its purchase or rewarded
 * button into an `OnPurchased` event. `OnCreated` wires the buttons; `OnOpened` then looks up the
 * costume, writes the texts and starts the icon load and the layout pass, which finish later. Both
 * ways of buying ask `RefusesEndedOffer` first and raise the event before they call `Close`,
 * because `OnClosed` clears the subscribers. `_opening` ties the layout pass and the ad to one
 * showing, while `_cts` lasts until the popup is destroyed.
 */
#include "shop/screens/offers/CostumeOfferInfoScreen.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/features/IShopSections.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "content/providers/AddressableProviderBase.h"
#include "core/currency/CurrencySave.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "shop/screens/ShopMenuScreen.h"

namespace CustomizationSystem::UI {
namespace {

using LoadingState = Kto::UI::PreloaderView::LoadingState;
constexpr float IconSeconds = 5;

// `convert` is given an unsigned char because `::toupper` and `::tolower` are undefined for most
// negative values, which a plain char may hold for bytes beyond ASCII.
std::string ToAsciiCase(std::string text, int (*convert)(int)) {
    std::ranges::transform(text, text.begin(), [convert](unsigned char c) { return static_cast<char>(convert(c)); });
    return text;
}

} // namespace

/// Wired once: each button then has exactly one action, however often the popup opens.
void CostumeOfferInfoScreen::OnCreated() {
    for (const Ref<Button>& close : closeButtons) {
        close->OnClick.Clear();
        close->OnClick.Subscribe(this, &CostumeOfferInfoScreen::Close);
    }
    purchaseButton->OnClick.Clear();
    purchaseButton->OnClick.Subscribe(this, &CostumeOfferInfoScreen::OnPurchaseButtonClick);
    rewardedButton->OnClick.Clear();
    rewardedButton->OnClick.Subscribe(this, [this] { OnRewardedButtonClick().Forget(); });
}

void CostumeOfferInfoScreen::OnOpened() {
    // Comes before anything is filled in, so that a layout pass or an ad still waiting from an
    // earlier opening finds its token cancelled.
    _opening.CancelAndRenew();
    const CostumeData* costume = _customizationDatabase->GetCostume(Parameters.Id);
    // The offers are checked as they arrive; this only keeps a stale one from reaching further.
    if (!costume) {
        Log::Error("The costume offer {} names no costume '{}'", Parameters.OfferId, Parameters.Id);
        Close();
        return;
    }
    SetIconAsync(costume->IconAsset).Forget();
    characterNameText->SetText(costume->Name);
    rarityText->SetText(ToAsciiCase(std::string{EnumName(costume->Rarity)}, ::toupper));
    if (const auto found = rarityIcons.Find(costume->Rarity))
        rarityImage->SetSprite(*found);
    ShowAmount();
    rewardedButton->GetNode().SetActive(Parameters.IsRewarded);
    SetPriceText();
    RefreshContentRect().Forget();
}

void CostumeOfferInfoScreen::OnClosed() {
    OnPurchased.Clear();
    _opening.Cancel();
}

void CostumeOfferInfoScreen::OnDestroy() {
    _cts.Cancel();
    _opening.Cancel();
}

Task<> CostumeOfferInfoScreen::SetIconAsync(std::string key) {
    characterImage->GetNode().SetActive(false);
    preloaderView->SetState(LoadingState::LoadingWheel);
    const Sprite* sprite = co_await _addressableProviderBase->LoadAsync<Sprite>(
        std::move(key), &characterImage->GetNode(), _cts.GetToken(), false, IconSeconds);
    characterImage->GetNode().SetActive(sprite != nullptr);
    characterImage->SetSprite(sprite);
    preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
}

void CostumeOfferInfoScreen::SetPriceText() {
    // The currency is tested here because the other branch dereferences it. A price of 250 reads
    // as "250" followed directly by the currency's text sprite.
    if (Parameters.IsFree || !Parameters.PriceCurrency)
        purchaseButtonText->SetText("FREE");
    else
        purchaseButtonText->SetText(fmt::format("{}{}", Parameters.Price, Parameters.PriceCurrency->GetTextSprite()));
}

void CostumeOfferInfoScreen::OnPurchaseButtonClick() {
    if (RefusesEndedOffer())
        return;
    // The offers are checked as they arrive, so a paid one always has a currency.
    const CurrencyData* currency = Parameters.PriceCurrency;
    if (!currency) {
        Close();
        return;
    }
    // A balance equal to the price is enough: with 100 held and a price of 100, 100 < 100 is false
    // and the purchase goes on. Too low a balance leaves without a charge or an event.
    if (_currencySave->GetValue(currency->Uid) < static_cast<float>(Parameters.Price)) {
        SendToShop(*currency);
        _toastFeedback->Show(fmt::format("Not enough {}!", ToAsciiCase(currency->Title, ::tolower)));
        Close();
        return;
    }
    _currencySave->ChangeCurrency(currency->Uid, -static_cast<float>(Parameters.Price),
                                  "shop_offer_pack_" + Parameters.Id, true);
    OnPurchased.Raise(Paid);
    Close();
}

Task<> CostumeOfferInfoScreen::OnRewardedButtonClick() {
    // The exchange hands back the old value: the first press gets false and goes on, a second
    // during the ad gets true and leaves. It leaves before `done` exists, so it cannot clear the
    // flag that the first press still holds.
    if (std::exchange(_isWatchingAd, true))
        co_return;
    const ScopeExit done{[this] { _isWatchingAd = false; }};
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _vornFrameworkGateway->Services.Ad;
    if (!ads || RefusesEndedOffer())
        co_return;
    // Taken before the ad starts. If the popup is closed and opened again meanwhile, `IsOpened` is
    // true once more, but this token stays cancelled; one fetched after the wait would belong to
    // the new opening.
    const CancellationToken opening = _opening.GetToken();
    if (co_await ads->ShowRewarded("shop_offer_pack") && !opening.IsCancelled() && IsOpened()) {
        OnPurchased.Raise(Rewarded);
        Close();
    }
}

// An offer whose event ended while the popup stood takes no price and no ad.
bool CostumeOfferInfoScreen::RefusesEndedOffer() {
    if (!Shop::HasEnded(Parameters))
        return false;
    _toastFeedback->Show(std::string{Shop::OffersEndedMessage});
    Close();
    return true;
}

void CostumeOfferInfoScreen::SendToShop(const CurrencyData& currency) const {
    const auto section = [&]() -> std::optional<App::ShopSection> {
        // Compared by address, so `currency` has to be the database's own object; an equal copy
        // would match no section.
        if (&currency == _currencyDatabase->Gold())
            return App::ShopSection::Gold;
        if (&currency == _currencyDatabase->Gem())
            return App::ShopSection::Gem;
        if (&currency == _currencyDatabase->Ticket())
            return App::ShopSection::Ticket;
        return std::nullopt;
    }();
    if (!section) {
        Log::Error("Currency({}) not supported for scrolling", currency.Uid);
        return;
    }
    if (_uiFrame->IsOpened<Shop::UI::ShopMenuScreen>()) {
        const Ref<Shop::UI::ShopMenuScreen> shop = _uiFrame->Get<Shop::UI::ShopMenuScreen>();
        switch (*section) {
        case App::ShopSection::Gold: shop->ScrollToCoinSection().Forget(); break;
        case App::ShopSection::Gem: shop->ScrollToGemSection().Forget(); break;
        default: shop->ScrollToTicketSection().Forget(); break;
        }
        return;
    }
    if (_shopSections)
        _shopSections->OpenAt(*section);
}

Task<> CostumeOfferInfoScreen::RefreshContentRect() {
    // The group is measured only after the frame in which the texts were set; closing the popup
    // cancels the wait.
    co_await Wait::EndOfFrame(_opening.GetToken());
    rarityGroup->RebuildNow();
}

void CostumeFragmentOfferInfoScreen::ShowAmount() {
    amountText->SetText(fmt::format("x{}", Parameters.Amount));
}

} // namespace CustomizationSystem::UI
