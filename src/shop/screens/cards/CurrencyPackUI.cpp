#include "shop/screens/cards/CurrencyPackUI.h"

#include "app/economy/flow/CurrencyFlowService.h"
#include "app/feedback/ToastFeedback.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "backend/library/session/Session.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "shop/packs/CurrencyPackSales.h"
#include "shop/screens/ShopInfoScreen.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/widgets/BadgeView.h"
#include "shop/screens/widgets/ProductIcon.h"
#include "shop/screens/widgets/ShopCurrencyFlight.h"

namespace Shop::UI {
namespace {

/// The framework may not be ready yet when the shop is built; past this a card shows what it sells for gems.
constexpr double GatewayWait = 10;

Task<> UntilReady(Ref<VornGames::Framework::IVornFrameworkGateway> gateway) {
    co_await Wait::Until([gateway] { return gateway->IsReady(); });
}

} // namespace

/// These cards load only their own picture, so the shop's loading overlay is not theirs to show.
void CurrencyPackUI::Init(const IShopPack& pack, Ref<Node>, Ref<ShopMenuScreen> shopMenuScreen) {
    PackData = pack;
    SetUp(std::move(shopMenuScreen)).Forget();
}

Task<> CurrencyPackUI::SetUp(Ref<ShopMenuScreen> shopMenuScreen) {
    co_await Wait::Until([this] { return _isReady; }, _cts.GetToken());
    _shopMenuScreen = std::move(shopMenuScreen);

    // A bad entry of the configuration is left out before anything can be paid for it.
    if (const std::optional<std::string> fault = FindFault()) {
        Log::Error("The shop leaves out a card: {}", *fault);
        GetNode().Destroy();
        co_return;
    }
    _pack = *ReadPack(PackData);

    badgeView->Init(_shopService->CreateBadgeData(_pack.badgeType, _pack.badgeText));
    packLabelText->SetText(_pack.label);
    amountText->SetText(std::to_string(_pack.amount));
    for (const Ref<Label>& price : priceAmountTexts)
        price->SetText(fmt::format("{} {}", _pack.gemPrice, _currencyDatabase->Gem()->GetTextSprite()));
    purchaseButton->OnClick.Subscribe(this, &CurrencyPackUI::TryPurchase);
    LoadIcon().Forget();
    SetStatusFree().Forget();
    if (_sales->IsFreeAvailable(_pack))
        _shopService->AddFreeItemCount(PackData);
}

std::optional<std::string> CurrencyPackUI::FindFault() const {
    const CurrencyPack* pack = ReadPack(PackData);
    if (!pack)
        return "its pack is of another kind";
    if (!FindCurrency())
        return fmt::format("the card of the pack '{}' names no currency", pack->id);
    if (std::optional<std::string> fault = CurrencyPackSales::FindFault(*pack, *FindCurrency()))
        return fmt::format("the pack '{}': {}", pack->id, *fault);
    return std::nullopt;
}

void CurrencyPackUI::OnEnable() {
    ShopPackUI::OnEnable();
    // Server time may have become known since the card was last shown.
    if (!_pack.id.empty())
        SetStatusFree().Forget();
}

void CurrencyPackUI::OnDestroy() {
    _cts.Cancel();
    ShopPackUI::OnDestroy();
}

Task<> CurrencyPackUI::LoadIcon() {
    return ProductIcon::Load(_shopService.Get(), icon, preloaderView, _pack.iconKey, _cts.GetToken());
}

Task<> CurrencyPackUI::SetStatusFree() {
    const bool ready = co_await UntilReady(_gateway.Get()).EndsWithin(GatewayWait, _cts.GetToken());
    const bool isFreeAvailable = ready && _sales->IsFreeAvailable(_pack);
    SetPurchaseObjectStatuses(isFreeAvailable);
    SetLook(isFreeAvailable);
    // Server time may have come only after the card was made: the store tab learns of the claim once it is known.
    if (isFreeAvailable)
        _shopService->AddFreeItemCount(PackData);
    // A claim that is used has nothing left to point at.
    if (_pack.isFree && !isFreeAvailable)
        badgeView->GetNode().SetActive(false);
}

void CurrencyPackUI::SetPurchaseObjectStatuses(bool isFreeAvailable) {
    freeObject->SetActive(isFreeAvailable);
    paidObject->SetActive(!isFreeAvailable && !_pack.isFree);
    rewardedObject->SetActive(!isFreeAvailable && _pack.isFree);
}

void CurrencyPackUI::SetLook(bool isFreeAvailable) {
    const CurrencyPackLook& look = isFreeAvailable ? freeLook : paidLook;
    background->gradient = look.background;
    header->color = look.header;
    bottom->color = look.bottom;
    packLabelText->color = look.text;
}

void CurrencyPackUI::TryPurchase() {
    // Whether a free claim is still there is known only by server time; without it, neither it nor the ad that
    // replaces it is offered.
    if (_pack.isFree && Halyx::Session::GetTime() <= 0) {
        _toastFeedback->Show("NO INTERNET CONNECTION!");
        return;
    }
    if (_sales->IsFreeAvailable(_pack))
        PurchaseFree();
    else
        Purchase();
}

void CurrencyPackUI::PurchaseFree() {
    _shopService->RemoveFreeItemCount(PackData);
    if (_sales->TryClaimFree(_pack, GetCurrency(), GetPlacement(_pack, GetFreePurchaseType())))
        PlayFlow().Forget();
    SetStatusFree().Forget();
}

void CurrencyPackUI::Purchase() {
    const Ref<ShopInfoScreen> popup = _uiFrame->Open<ShopInfoScreen>(IShopPack{PackData});
    popup->OnPurchased.Subscribe(this, &CurrencyPackUI::GiveReward);
}

void CurrencyPackUI::GiveReward(const std::string& purchaseType) {
    _sales->Grant(_pack, GetCurrency(), GetPlacement(_pack, purchaseType));
    PlayFlow().Forget();
}

/// The balance holds the amount already. If the shop closes while the currency flies, or the card goes, the bars are
/// told at once instead.
Task<> CurrencyPackUI::PlayFlow() {
    const CurrencyData& currency = GetCurrency();
    co_await ShopCurrencyFlight::Fly({.from = &GetNode(),
                                      .currency = &currency,
                                      .particleAmount = CurrencyFlowService::GetFlowAmount(_pack.amount, currency),
                                      .bar = ShopCurrencyFlight::FindBar(_flows, currency),
                                      .shop = _shopMenuScreen,
                                      .flows = _flows,
                                      .save = _currencySave},
                                     _cts.GetToken());
}

} // namespace Shop::UI
