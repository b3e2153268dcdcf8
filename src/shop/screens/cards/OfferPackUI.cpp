/*
 * Draws one daily offer and carries it from tap to reveal. Init stores the offer, draws it, hooks
 * up the button and starts the wait for its ad limit; TryPurchase then sends a tap to a free
 * claim, a rewarded ad or a confirmation popup. All three ways end in Reveal, once
 * DailyOfferClaims has returned a Grant and SetVisuals has redrawn the card. What is claimed or
 * sold out is asked of the claims at each redraw, so a change there shows only when SetVisuals
 * runs again. Loads and timed waits take tokens from _cts or from sources linked to it, which
 * OnDestroy cancels.
 */
#include "shop/screens/cards/OfferPackUI.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/features/IGearReveal.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "combat/gear/GearData.h"
#include "content/providers/AddressableProviderBase.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/screens/ShopInfoScreen.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"
#include "shop/screens/offers/CostumeOfferInfoScreen.h"
#include "shop/screens/widgets/ShopCurrencyFlight.h"

namespace Shop::UI {
namespace {

using LoadingState = Kto::UI::PreloaderView::LoadingState;

// Passed to the content provider's load alone; a picture that comes by catalogue key is requested
// without it.
constexpr float IconSeconds = 5;
constexpr float FloatRise = 50;
constexpr float FloatSeconds = 2;
constexpr float FadeSeconds = 0.5f;

} // namespace

void OfferPackUI::Init(const IShopPack& pack, Ref<Node> /*loadingScreen*/, Ref<ShopMenuScreen> shopMenuScreen) {
    PackData = pack;
    const auto* offer = std::get_if<DailyOffer>(&pack);
    // A pack of another kind, or an offer without a reward, has nothing to draw, so the card
    // removes itself before it subscribes to anything.
    if (!offer || offer->RewardType == RewardType::None) {
        GetNode().Destroy();
        return;
    }
    _shopMenuScreen = std::move(shopMenuScreen);
    _offer = *offer;
    // An exception during set-up costs the shop this one card: it is logged and the card
    // destroyed, while the caller goes on.
    try {
        SetVisuals();
        // Cleared first so that a second Init does not make one tap purchase twice.
        purchaseButton->OnClick.Clear();
        purchaseButton->OnClick.Subscribe(this, &OfferPackUI::TryPurchase);
        // An offer may already be at its ad limit when the card is made, so the wait starts here
        // as well as after a claim.
        SetRewardedTimer().Forget();
        // A costume got anywhere, by another offer's shards too, sells out this one.
        _customizationService->OnCostumeAdded.Subscribe(this, [this](const std::string& id) {
            if (id == _offer.Id)
                SetVisuals();
        });
        // Counted once here. ClaimFree takes it back when the free claim is used, and OnDestroy
        // does so if it is still unused.
        if (_claims->IsFreeUnused(_offer))
            _shopService->AddFreeItemCount(PackData);
    } catch (const std::exception& error) {
        Log::Error("[OfferPackUI] Handled exception: ShopService({}), dailyOffer({})\n{}",
                   _shopService ? "set" : "null", _offer.OfferId, error.what());
        GetNode().Destroy();
    }
}

void OfferPackUI::OnEnable() {
    ShopPackUI::OnEnable();
    // The card can be enabled before Init has given it an offer; there is nothing to redraw then.
    if (!_offer.Id.empty() || _offer.RewardType != RewardType::None)
        SetVisuals();
}

void OfferPackUI::OnDestroy() {
    _cts.Cancel();
    _floating.Cancel();
    _rearm.Cancel();
    // The services are checked because the card can be destroyed when its set-up failed. Once the
    // free claim is used, ClaimFree has already lowered the count, so it must not be lowered again
    // here.
    if (_shopService && _claims && _claims->IsFreeUnused(_offer))
        _shopService->RemoveFreeItemCount(PackData);
    ShopPackUI::OnDestroy();
}

const OfferPackLook& OfferPackUI::GetLook() const {
    // Sold out comes before free and paid, so a spent free or ad offer takes the sold look too.
    if (IsSoldOut())
        return soldLook;
    return IsForNothing() ? freeLook : paidLook;
}

// Redraws the whole card from the offer and the claims, so it can be called again after any
// change. Call it after the claims have changed, not before, or the card keeps its old look.
void OfferPackUI::SetVisuals() {
    if (_offer.RewardType == RewardType::None)
        return;
    const OfferPackLook& look = GetLook();
    labelText->SetText(_offer.Label);
    labelText->color = look.text;
    SetAmountText();
    freeBadge->SetActive(_claims->IsFreeUnused(_offer));
    soldOutBadge->SetActive(IsSoldOut());
    SetButtonVisuals();
    SetRewardImage();
    SetBackgroundImages();
}

void OfferPackUI::SetAmountText() {
    const bool isCurrency = GetCurrency(_offer) != nullptr;
    // A currency shows its bare amount, so 500 reads "500". Other rewards show a count from two
    // up: 3 reads "x3", while 1 leaves the text empty.
    amountText->SetText(isCurrency          ? std::to_string(_offer.Amount)
                        : _offer.Amount < 2 ? std::string{}
                                            : fmt::format("x{}", _offer.Amount));
    amountText->color = GetLook().text;
}

void OfferPackUI::SetButtonVisuals() {
    // The order matters: an offer whose free claim is used no longer reads "FREE" but falls to the
    // second caption, since IsForNothing stays true for it. A number is shown only for an offer
    // that is neither free nor rewarded.
    if (_claims->IsFreeUnused(_offer))
        priceText->SetText("FREE");
    else if (IsForNothing())
        priceText->SetText("<sprite=10>GET");
    else
        priceText->SetText(std::to_string(_offer.Price));
    // A priced offer without a currency still shows its number, but no icon, and the null pointer
    // is not read below.
    const bool showsIcon = !IsForNothing() && _offer.PriceCurrency;
    priceIcon->GetNode().SetActive(showsIcon);
    if (showsIcon)
        priceIcon->SetSprite(_offer.PriceCurrency->Icon);
    priceIcon->greyscale = GetLook().greyscale;
    priceText->color = GetLook().text;
}

// Currency is tested before the reward type. A null result means that the card has no picture for
// this type, and SetRewardImage then leaves them all hidden.
Ref<Image> OfferPackUI::GetRewardImage() const {
    if (GetCurrency(_offer))
        return currencyImage;
    switch (_offer.RewardType) {
    case RewardType::Gear: return gearImage;
    case RewardType::Chest: return chestImage;
    case RewardType::Costume: return costumeImage;
    case RewardType::CostumeFragment: return costumeFragmentImage;
    default: return nullptr;
    }
}

void OfferPackUI::SetRewardImage() {
    // Hides what an earlier draw may have shown. The fragment image is not in the list because its
    // group is switched instead.
    for (const Ref<Image>& image : {currencyImage, gearImage, chestImage, costumeImage})
        image->GetNode().SetActive(false);
    shardFragmentGroup->SetActive(false);
    preloaderView->SetState(LoadingState::Hide);
    const Ref<Image> image = GetRewardImage();
    if (!image)
        return;
    const float greyscale = GetLook().greyscale;
    image->greyscale = greyscale;
    costumeFramgenBackImage->greyscale = greyscale;
    costumeFramgentFrontImage->greyscale = greyscale;
    if (_offer.RewardType == RewardType::CostumeFragment)
        shardFragmentGroup->SetActive(true);
    else
        image->GetNode().SetActive(true);

    // A catalogue key wins over the local databases, for currencies too, so the lookups below
    // serve offers without one.
    if (!_offer.IconKey.empty()) {
        LoadRewardIcon(image, _offer.IconKey, false).Forget();
        return;
    }
    if (const CurrencyData* currency = GetCurrency(_offer)) {
        image->SetSprite(currency->Icon);
        return;
    }
    switch (_offer.RewardType) {
    case RewardType::Gear: image->SetSprite(_gearDatabase->FindGear(_offer.Id)->Icon); break;
    case RewardType::Chest: image->SetSprite(_chestDatabase->GetChestData(_offer.Id)->ChestVisualData.Icon); break;
    default:
        // Costumes and fragments arrive here. The icon is loaded only while the image has no
        // sprite, so later redraws keep the one already loaded.
        if (!image->GetSprite())
            LoadRewardIcon(image, _customizationDatabase->GetCostume(_offer.Id)->IconAsset, true).Forget();
        break;
    }
}

/// A product's picture comes by its catalogue key; a costume's from its own icon asset.
Task<> OfferPackUI::LoadRewardIcon(Ref<Image> image, std::string key, bool fromContent) {
    // A shard's image stays active while it loads, because its visibility belongs to
    // shardFragmentGroup. Other images are hidden until their sprite arrives.
    const bool isShard = image == costumeFragmentImage;
    if (!isShard)
        image->GetNode().SetActive(false);
    preloaderView->SetState(LoadingState::LoadingWheel);
    const Sprite* sprite =
        fromContent ? co_await _addressableProviderBase->LoadAsync<Sprite>(std::move(key), &image->GetNode(),
                                                                           _cts.GetToken(), false, IconSeconds)
                    : co_await _shopService->GetProductSprite(std::move(key), &image->GetNode(), _cts.GetToken());
    // The card may have gone during the load, taking the image or the preloader with it.
    if (!image || !preloaderView)
        co_return;
    image->SetSprite(sprite);
    if (!isShard)
        image->GetNode().SetActive(sprite != nullptr);
    preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
}

void OfferPackUI::SetBackgroundImages() {
    const OfferPackLook& look = GetLook();
    background->gradient = look.background;
    header->color = look.header;
    bottom->color = look.bottom;
}

// The checks run from refusal to payment: ended, sold out, free claim, ad, purchase. The free
// claim must be tested before IsForNothing, which is also true for it and would ask the player to
// watch an ad.
void OfferPackUI::TryPurchase() {
    // By the clock at the tap: the section closes as the countdown sees the end, but a tap may come first.
    if (HasEnded(_offer)) {
        _toastFeedback->Show(std::string{OffersEndedMessage});
        return;
    }
    if (IsSoldOut()) {
        PlayFloatingText(_claims->GetFloatingMessage(_offer)).Forget();
        return;
    }
    if (_claims->IsFreeUnused(_offer)) {
        // The free claim needs a session time above zero; without one it is left unused and the
        // player can tap again later.
        if (Halyx::Session::GetTime() > 0)
            ClaimFree();
        else
            _toastFeedback->Show("NO INTERNET CONNECTION!");
        return;
    }
    if (IsForNothing())
        ClaimRewarded().Forget();
    else
        Purchase();
}

void OfferPackUI::ClaimFree() {
    _shopService->RemoveFreeItemCount(PackData);
    std::optional<DailyOfferClaims::Grant> grant = _claims->ClaimFree(_offer);
    SetVisuals();
    // No grant means that nothing was given, so there is nothing to reveal.
    if (grant)
        Reveal(std::move(*grant));
}

Task<> OfferPackUI::ClaimRewarded() {
    // Taps during an ad leave here, so one ad runs at a time for the card.
    if (std::exchange(_isWatchingAd, true))
        co_return;
    // Set up after the guard, so a tap that was turned away does not clear the flag of the ad
    // still running. It clears the flag on each way out below.
    const ScopeExit done{[this] { _isWatchingAd = false; }};
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _gateway->Services.Ad;
    if (!ads || !ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No rewarded ad available");
        co_return;
    }
    // The claims keep the ad that was watched even if the card went meanwhile.
    const Ref<DailyOfferClaims> claims = _claims.Get();
    const DailyOffer offer = _offer;
    // If the ad does not report success, nothing is claimed and the card stays as it was.
    if (!co_await ads->ShowRewarded(Placement()))
        co_return;
    std::optional<DailyOfferClaims::Grant> grant = claims->ClaimRewarded(offer);
    if (!grant)
        co_return;
    // This claim may have been the one that reached the limit; if not, the timer finds no seconds
    // to wait and returns.
    SetRewardedTimer().Forget();
    SetVisuals();
    Reveal(std::move(*grant));
}

void OfferPackUI::Purchase() {
    // The popups are of different types, so a generic lambda subscribes them all to the one
    // handler. Nothing is granted here: that happens in OnPurchased, when the popup reports.
    const auto subscribe = [this](auto popup) { popup->OnPurchased.Subscribe(this, &OfferPackUI::OnPurchased); };
    if (_offer.RewardType == RewardType::Costume)
        subscribe(_uiFrame->Open<CustomizationSystem::UI::CostumeOfferInfoScreen>(_offer));
    else if (_offer.RewardType == RewardType::CostumeFragment)
        subscribe(_uiFrame->Open<CustomizationSystem::UI::CostumeFragmentOfferInfoScreen>(_offer));
    else
        subscribe(_uiFrame->Open<ShopInfoScreen>(IShopPack{_offer}));
}

void OfferPackUI::OnPurchased(const std::string& purchaseType) {
    DailyOfferClaims::Grant grant = _claims->GrantPurchase(_offer, purchaseType);
    SetVisuals();
    Reveal(std::move(grant));
}

void OfferPackUI::Reveal(DailyOfferClaims::Grant grant) {
    RevealAll(std::move(grant)).Forget();
}

/// Everything is already granted: these only show it, one screen after another.
Task<> OfferPackUI::RevealAll(DailyOfferClaims::Grant grant) {
    // A currency grant flies to its bar and opens no reward screen.
    if (grant.currency) {
        PlayCurrencyFlow(grant.currency, grant.currencyAmount).Forget();
        co_return;
    }
    const CancellationToken token = _cts.GetToken();
    if (const Rewards::ChestData* chest = _chestDatabase->TryGetChestData(_offer.Id);
        chest && _offer.RewardType == RewardType::Chest) {
        // Each chest gets a screen of its own, and the next opens once the last has closed: a
        // grant of 3 chests shows 3 screens in turn.
        for (RewardInfos& rewards : grant.chests) {
            const Ref<Rewards::RewardSequenceScreen> screen =
                _uiFrame->Open<Rewards::RewardSequenceScreen>({.ChestVisualData = &chest->ChestVisualData,
                                                               .Rewards = std::move(rewards),
                                                               .FreeWithAdEnabled = false});
            // A frame passes before the polling starts, so a screen that does not yet count as
            // opened is not taken for one already closed.
            co_await Wait::NextFrame(token);
            co_await Wait::Until([screen] { return !screen || !screen->IsOpened(); }, token);
        }
        co_return;
    }
    if (grant.items.empty())
        co_return;
    if (_offer.RewardType == RewardType::Gear) {
        co_await RevealGear(token);
        co_return;
    }
    const bool isFragment = _offer.RewardType == RewardType::CostumeFragment;
    co_await _uiFrame->OpenAsync<LuckySpinSystem::LuckySpinRewardScreen>(
        {.RewardInfo = grant.items.front(), .Placement = isFragment ? DailyOfferClaims::Placement : ""});
}

/// The gear screen belongs to the menu; where it is not there, a toast says what was given.
Task<> OfferPackUI::RevealGear(CancellationToken token) {
    const Ref<App::IGearReveal> gearReveal = _gearReveal;
    const Ref<UIScreen> screen = gearReveal ? gearReveal->Open(_offer.Id, _offer.Amount) : nullptr;
    if (!screen) {
        _toastFeedback->Show(fmt::format("+{} {}", _offer.Amount, _offer.Label));
        co_return;
    }
    // A screen still opening counts as shown, so this wait needs no extra frame first.
    co_await Wait::Until([screen] { return !screen || !(screen->IsOpened() || screen->IsOpening()); }, token);
}

/// The balance holds the amount already. If the shop closes while the currency flies, or the card goes, the bars are
/// told at once instead.
Task<> OfferPackUI::PlayCurrencyFlow(const CurrencyData* currency, int amount) {
    co_await ShopCurrencyFlight::Fly({.from = &GetNode(),
                                      .currency = currency,
                                      .particleAmount = CurrencyFlowService::GetFlowAmount(amount, *currency),
                                      .bar = ShopCurrencyFlight::FindBar(_flows, *currency),
                                      .shop = _shopMenuScreen,
                                      .flows = _flows,
                                      .save = _currencySave},
                                     _cts.GetToken());
}

/// An offer at its ad limit opens again by itself once its cooldown has passed.
Task<> OfferPackUI::SetRewardedTimer() {
    // No value means that there is no cooldown to wait for.
    const std::optional<std::int64_t> seconds = _claims->GetSecondsToRearm(_offer);
    if (!seconds)
        co_return;
    // A new wait replaces the one before it. Linking its source to the card's lets OnDestroy end
    // it through _cts as well.
    _rearm.Cancel();
    _rearm = CancellationSource::LinkedTo({_cts.GetToken()});
    co_await Wait::RealSeconds(static_cast<double>(*seconds), _rearm.GetToken());
    _claims->Rearm(_offer);
    SetVisuals();
}

/// The message rises and fades; a new tap starts it again with the new text.
Task<> OfferPackUI::PlayFloatingText(std::string message) {
    _floating.Cancel();
    _floating = CancellationSource::LinkedTo({_cts.GetToken()});
    const CancellationToken token = _floating.GetToken();
    const Ref<RectTransform> rect = floatingText->GetNode().GetComponent<RectTransform>();
    // Read once, at the first message: a later tap may come while the label is already raised, and
    // starting from there would make it climb further each time.
    if (!_floatOrigin)
        _floatOrigin = rect->GetAnchoredPosition();
    const Vec2 origin = *_floatOrigin;
    floatingText->SetText(std::move(message));
    floatingText->GetNode().SetActive(true);
    // Hides the label and puts it back at its origin however the coroutine ends, unless the label
    // is gone by then.
    const ScopeExit hide{[label = floatingText, rect, origin] {
        if (label) {
            label->GetNode().SetActive(false);
            rect->SetAnchoredPosition(origin);
        }
    }};
    const Color base = floatingText->color;
    // Fades in, holds, then fades out while the rise stops at its top. At 0.25 s alpha is 0.5 and
    // the rise 6.25; at 1 s they are 1 and 25; at 2.25 s they are 0.5 and 50.
    for (float time = 0; time < FloatSeconds + FadeSeconds; time += Time::GetDeltaTime()) {
        const float alpha = time < FadeSeconds    ? time / FadeSeconds
                            : time < FloatSeconds ? 1.0f
                                                  : 1.0f - (time - FloatSeconds) / FadeSeconds;
        floatingText->color = base.WithAlpha(std::clamp(alpha, 0.0f, 1.0f));
        rect->SetAnchoredPosition(origin + Vec2{0, FloatRise * std::min(time / FloatSeconds, 1.0f)});
        co_await Wait::NextFrame(token);
    }
    floatingText->color = base;
}

} // namespace Shop::UI
