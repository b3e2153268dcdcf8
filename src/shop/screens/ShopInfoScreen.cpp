/*
 * Shows one pack at a time and takes its price or an ad for it. OnOpened clears what the last
 * opening left and then picks a Show overload by the pack's type, which fills in the picture,
 * contents, price and ad button. Pay and WatchAd both check that somebody is subscribed and that
 * the offer still runs before they take anything, and both end in Purchase. The price currency is
 * the state that links the two halves: while it is null, the paid button is hidden and Pay does
 * nothing.
 */
#include "shop/screens/ShopInfoScreen.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/features/IRoadUnlocks.h"
#include "app/features/IShopSections.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "combat/gear/GearData.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "shop/packs/ChestPackOpening.h"
#include "shop/packs/CurrencyPackSales.h"
#include "shop/packs/PackPayment.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/widgets/ProductIcon.h"
#include "world/tours/CurrencyUtility.h"

namespace Shop::UI {
namespace {

using Kto::UI::PreloaderView;

// Changes only the bytes A to Z, whatever the locale, so the bytes of a multi-byte UTF-8 character
// pass through untouched: "Gems" becomes "gems".
std::string ToLowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

} // namespace

void ShopInfoScreen::OnCreated() {
    // Wired once, before any pack is shown: a pack that cannot be shown still leaves a way out, and ten openings
    // still make one tap one ad.
    for (const Ref<Button>& close : closeButtons)
        close->OnClick.Subscribe(this, &ShopInfoScreen::Close);
    paidButton->OnClick.Subscribe(this, &ShopInfoScreen::Pay);
    rewardedButton->OnClick.Subscribe(this, [this] { WatchAd().Forget(); });
}

void ShopInfoScreen::OnOpened() {
    // The reset has to come before the visit, because the Show overloads return early for a pack
    // they cannot show. Such a pack then stands with no price, no ad button and no contents,
    // instead of those of the previous one.
    _opening.CancelAndRenew();
    chestGroup->SetActive(false);
    packGroup->SetActive(false);
    gearGroup->SetActive(false);
    preloaderView->SetState(PreloaderView::LoadingState::Hide);
    _analyticsPlacement.clear();
    SetPrice(nullptr, 0, false);
    SetRewardedAllowed(false);
    SetContent({});
    // Only the kind of pack decides how it is shown: a daily offer of gold or gems has no id.
    std::visit([this](const auto& pack) { Show(pack); }, Parameters);
}

void ShopInfoScreen::OnClosed() {
    OnPurchased.Clear();
}

void ShopInfoScreen::Show(const ChestPack& pack) {
    _analyticsPlacement = "shop_chest_pack";
    chestNameText->SetText(pack.label);
    // For an unknown chest the price and the ad button stay as OnOpened cleared them, so only
    // closing is left.
    if (!ShowChest(pack.chestId))
        return;
    SetPrice(_currencyDatabase->Gem(), pack.gemPrice, false);
    // Once a UTC day, and never without server time.
    SetRewardedAllowed(_chestPackOpening->IsRewardedAvailable(pack));
}

void ShopInfoScreen::Show(const CoinPack& pack) {
    ShowCurrencyPack(pack, "shop_coin_pack");
}

void ShopInfoScreen::Show(const CurrencyPack& pack) {
    ShowCurrencyPack(pack, "shop_currency_pack");
}

void ShopInfoScreen::ShowCurrencyPack(const CurrencyPack& pack, std::string placement) {
    _analyticsPlacement = std::move(placement);
    chestNameText->SetText(pack.label);
    packGroup->SetActive(true);
    LoadIcon(packIcon, pack.iconKey).Forget();
    // Three cases follow: a free pack with its claim left reads FREE and has no ad button, the
    // same pack once claimed shows its gem price and the ad button, and a pack that is not free
    // never has the ad button.
    const bool isFree = _sales->IsFreeAvailable(pack);
    SetPrice(_currencyDatabase->Gem(), pack.gemPrice, isFree);
    // Kept on purpose: a free pack whose claim is used is offered for an ad from then on, without limit.
    SetRewardedAllowed(pack.isFree && !isFree);
    SetContent(PackContent::OfCurrency(pack.currencyUid, pack.amount, *_currencyDatabase));
}

void ShopInfoScreen::Show(const DailyOffer& offer) {
    _analyticsPlacement = "shop_offer_pack";
    chestNameText->SetText(offer.Label);
    // The offer's own icon key wins over the picture of the item it gives. The lambda holds the
    // offer by reference, so it must not outlive this call.
    const auto showImage = [&](Ref<Image> image, const Sprite* ownIcon) {
        if (offer.IconKey.empty())
            image->SetSprite(ownIcon);
        else
            LoadIcon(image, offer.IconKey).Forget();
    };
    const CurrencyData* currency = GetCurrency(offer);
    // An offer that GetCurrency resolves is shown as a currency, whatever its own reward type
    // says.
    switch (currency ? RewardType::Currency : offer.RewardType) {
    case RewardType::Currency:
        packGroup->SetActive(true);
        showImage(packIcon, currency->Icon);
        SetContent(PackContent::OfCurrency(currency->Uid, offer.Amount, *_currencyDatabase));
        break;
    case RewardType::Gear: {
        const Combat::GearData* gear = _gearDatabase->FindGear(offer.Id);
        if (!gear) {
            Log::Error("The daily offer {} is of an unknown gear '{}'", offer.OfferId, offer.Id);
            return;
        }
        gearGroup->SetActive(true);
        showImage(gearIcon, gear->Icon);
        // The gear is known and not drawn, so both ends of the range are the offer's amount and
        // the gear's own picture replaces the general one.
        SetContent({.minGear = offer.Amount, .maxGear = offer.Amount}, gear->Icon);
        break;
    }
    case RewardType::Chest: {
        const Rewards::ChestData* chest = ShowChest(offer.Id);
        if (!chest)
            return;
        // ShowChest has already set the chest's picture and contents; this only lets the offer's
        // own icon take the picture's place.
        showImage(chestIcon, chest->ChestVisualData.Icon);
        break;
    }
    default:
        Log::Error("The daily offer {} is of {}, which this popup cannot show", offer.OfferId,
                   EnumName(offer.RewardType));
        return;
    }
    // Reached only by offers that could be shown, since the failing cases return before it. The ad
    // button stays off, as OnOpened left it.
    SetPrice(offer.PriceCurrency, offer.Price, offer.IsFree);
}

// The visit in OnOpened needs an overload for each type that a pack can have, so this one has to
// exist even though it shows nothing. The price stays null and nothing can be bought.
void ShopInfoScreen::Show(const LuckySpinPack& pack) {
    Log::Error("Parameters is not a valid type: the lucky spin pack {} has its own screen", pack.id);
}

const Rewards::ChestData* ShopInfoScreen::ShowChest(std::string_view chestId) {
    const Rewards::ChestData* chest = _chestDatabase->TryGetChestData(chestId);
    if (!chest) {
        // Nothing is offered for it: a chest that cannot be granted is never paid for.
        Log::Error("A shop pack names the unknown chest '{}'", chestId);
        return nullptr;
    }
    chestGroup->SetActive(true);
    chestIcon->SetSprite(chest->ChestVisualData.Icon);
    // A fresh draw at every opening.
    SetContent(PackContent::OfChest(*chest, _roadUnlocks->GetTourIndex(), *_currencyUtility));
    return chest;
}

// A null currency is what marks an opening as having nothing to buy: it hides the button here and
// stops Pay at its first check.
void ShopInfoScreen::SetPrice(const CurrencyData* currency, int price, bool isFree) {
    _priceCurrency = currency;
    _price = price;
    paidButton->GetNode().SetActive(currency != nullptr);
    if (!currency)
        priceText->SetText("");
    else
        priceText->SetText(isFree ? "FREE" : fmt::format("{}{}", price, currency->GetTextSprite()));
}

// Fills the slots from the front and hides the rest. With 100 gold, 0 gems and some gear, two
// slots are used: items 0 and 1 show, and so does separator 0 (0 + 1 < 2), but separator 1 does
// not. Entries beyond the number of slots are dropped, and empty content hides everything.
void ShopInfoScreen::SetContent(const PackContent& content, const Sprite* oneGear) {
    std::size_t used = 0;
    const auto fill = [&](const Sprite* sprite, std::string amount) {
        if (used >= chestContentItems.size())
            return;
        const ChestContentItem& item = chestContentItems[used++];
        item.icon->SetSprite(sprite);
        item.amount->SetText(std::move(amount));
    };
    for (const PackContent::CurrencyAmount& each : content.currencies) {
        if (each.amount > 0)
            fill(each.currency->Icon, std::to_string(each.amount));
    }
    if (content.minGear > 0)
        fill(oneGear ? oneGear : gearSprite, content.GetGearText());

    for (std::size_t i = 0; i < chestContentItems.size(); ++i)
        chestContentItems[i].icon->GetNode().SetActive(i < used);
    for (std::size_t i = 0; i < separators.size(); ++i)
        separators[i]->SetActive(i + 1 < used);
}

void ShopInfoScreen::SetRewardedAllowed(bool allowed) {
    rewardedButton->GetNode().SetActive(allowed);
}

Task<> ShopInfoScreen::LoadIcon(Ref<Image> icon, std::string key) {
    return ProductIcon::Load(_shopService.Get(), std::move(icon), preloaderView, std::move(key), _opening.GetToken());
}

// The checks come before TryPay, so no currency is taken when the pack could not be granted. The
// last two close the popup themselves when they refuse.
void ShopInfoScreen::Pay() {
    if (!_priceCurrency || !IsSomeoneGranting() || RefusesEndedOffer())
        return;
    if (_payment->TryPay(*_priceCurrency, _price, _analyticsPlacement)) {
        Purchase(Paid);
        return;
    }
    SendToShop(*_priceCurrency);
    _toastFeedback->Show(fmt::format("Not enough {}!", ToLowerAscii(_priceCurrency->Title)));
    Close();
}

// Currencies are compared by address, so this has to be given the database's own object; a copy
// would match no section.
void ShopInfoScreen::SendToShop(const CurrencyData& currency) const {
    const auto section = [&]() -> std::optional<ShopSection> {
        if (&currency == _currencyDatabase->Gold())
            return ShopSection::Gold;
        if (&currency == _currencyDatabase->Gem())
            return ShopSection::Gem;
        if (&currency == _currencyDatabase->Ticket())
            return ShopSection::Ticket;
        return std::nullopt;
    }();
    if (!section) {
        Log::Error("Currency({}) not supported for scrolling", currency.Uid);
        return;
    }
    // With the shop open, its scroll is started and not waited for, as Pay closes this popup right
    // after.
    if (_uiFrame->IsOpened<ShopMenuScreen>()) {
        const Ref<ShopMenuScreen> shop = _uiFrame->Get<ShopMenuScreen>();
        switch (*section) {
        case ShopSection::Gold: shop->ScrollToCoinSection().Forget(); break;
        case ShopSection::Gem: shop->ScrollToGemSection().Forget(); break;
        default: shop->ScrollToTicketSection().Forget(); break;
        }
        return;
    }
    // Opened from outside the shop, as a daily offer of the customization tabs is.
    if (_shopSections)
        _shopSections->OpenAt(*section);
}

Task<> ShopInfoScreen::WatchAd() {
    // The flag is set before anything can suspend, so a second tap during an ad returns here. It
    // returns before the scope guard exists, and so cannot clear the flag of the first.
    if (std::exchange(_isWatchingAd, true))
        co_return;
    const ScopeExit done{[this] { _isWatchingAd = false; }};
    if (!IsSomeoneGranting() || RefusesEndedOffer())
        co_return;
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _gateway->Services.Ad;
    if (!ads || !ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No rewarded ad available");
        co_return;
    }
    // Taken before the ad, to tell this opening from a later one. If the popup is closed and
    // opened for another pack meanwhile, IsOpened is true again, but OnOpened has cancelled this
    // token, so the ad does not pay for the other pack. The IsOpened check covers a popup that was
    // closed and stayed closed.
    const CancellationToken opening = _opening.GetToken();
    if (co_await ads->ShowRewarded(_analyticsPlacement) && !opening.IsCancelled() && IsOpened())
        Purchase(Rewarded);
}

// The popup only takes the price; its opener grants the pack. One whose opener has gone takes nothing.
bool ShopInfoScreen::IsSomeoneGranting() {
    if (OnPurchased.HasSubscribers())
        return true;
    Log::Error("The pack popup of {} has nobody to grant it: nothing is taken", _analyticsPlacement);
    Close();
    return false;
}

// A daily offer whose event ended while the popup stood takes no price and no ad.
bool ShopInfoScreen::RefusesEndedOffer() {
    // Null for any other kind of pack, which therefore is never refused here.
    const auto* offer = std::get_if<DailyOffer>(&Parameters);
    if (!offer || !HasEnded(*offer))
        return false;
    _toastFeedback->Show(std::string{OffersEndedMessage});
    Close();
    return true;
}

// Raised before closing, because OnClosed clears the subscribers and the opener would not hear of
// the purchase.
void ShopInfoScreen::Purchase(const char* purchaseType) {
    OnPurchased.Raise(purchaseType);
    Close();
}

} // namespace Shop::UI
