/*
 * Fills a chest card from its pack and offers it for gems or for an ad. `Init` checks and copies
 * the pack before it draws anything. The status routine, started by `Init` or `OnEnable`, then
 * waits for the gateway and picks the offer to show. A tap opens the detail popup, whose purchase
 * report comes back to `OnPurchased`, which opens the chest and starts the reveal.
 */
#include "shop/screens/cards/ShopChestPackUI.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/catalogue/ShopService.h"
#include "shop/packs/ChestPackOpening.h"
#include "shop/screens/ShopInfoScreen.h"
#include "shop/screens/widgets/BadgeView.h"

namespace Shop::UI {

void ShopChestPackUI::Init(const IShopPack& pack, Ref<Node> /*loadingScreen*/, Ref<ShopMenuScreen> /*shopMenuScreen*/) {
    PackData = pack;
    // A bad entry of the configuration is left out before anything can be paid for it.
    const auto* chestPack = std::get_if<App::ChestPack>(&pack);
    // A pack of another kind gets a fault text of its own, so past the check below `chestPack` is
    // never null.
    const std::optional<std::string> fault =
        chestPack ? _chestPackOpening->FindFault(*chestPack) : std::optional<std::string>{"it is of another kind"};
    if (fault) {
        Log::Error("The shop leaves out the pack '{}': {}", chestPack ? chestPack->id : "", *fault);
        GetNode().Destroy();
        // `_chestData` is still null here, so an `OnEnable` of the rejected card starts no
        // routine.
        return;
    }
    _chestPack = *chestPack;
    // Must come before `SetChestIcon`, which reads the icon through this pointer.
    _chestData = _chestDatabase->GetChestData(_chestPack.chestId);
    SetChestIcon();
    SetNameText();
    SetPriceText();
    SetButtonAction();
    badgeView->Init(_shopService->CreateBadgeData(_chestPack.badgeType, _chestPack.badgeText));
    // A card made under a section that is already shown was enabled before it knew its pack.
    if (GetNode().IsActiveInHierarchy())
        StartRoutine(SetStatusRewarded());
}

void ShopChestPackUI::OnEnable() {
    // Null until `Init` has accepted a pack. Later enables run the routine again, so the ad offer
    // is checked afresh each time the card reappears.
    if (_chestData)
        StartRoutine(SetStatusRewarded());
}

bool ShopChestPackUI::IsRewardedAvailable() const {
    return _chestPackOpening->IsRewardedAvailable(_chestPack);
}

Routine ShopChestPackUI::SetStatusRewarded() {
    // Shows the gem price during the wait, whatever state the groups were left in.
    if (!_gateway->IsReady())
        SetPurchaseObjectStatuses(false);
    co_await Wait::Until([this] { return _gateway->IsReady(); });
    // Asked only after the wait, so the answer comes from a gateway that is ready.
    const bool isRewarded = IsRewardedAvailable();
    SetPurchaseObjectStatuses(isRewarded);
    RefreshContentRect();
    // Its badge would speak of the ad that cannot be had just now.
    if (_chestPack.isRewarded && !isRewarded)
        badgeView->GetNode().SetActive(false);
}

void ShopChestPackUI::SetPurchaseObjectStatuses(bool isRewarded) {
    // The two groups are always switched together, so the card shows either the ad or the price,
    // never both.
    rewardedGroup->SetActive(isRewarded);
    paidGroup->SetActive(!isRewarded);
}

void ShopChestPackUI::SetChestIcon() {
    chestIcon->SetSprite(_chestData->ChestVisualData.Icon);
}

void ShopChestPackUI::SetNameText() {
    nameText->SetText(_chestPack.label);
}

void ShopChestPackUI::SetPriceText() {
    priceAmountText->SetText(fmt::format("{} <sprite=9>", _chestPack.gemPrice));
}

void ShopChestPackUI::SetButtonAction() {
    purchaseButton->OnClick.Subscribe(this, &ShopChestPackUI::Purchase);
}

void ShopChestPackUI::Purchase() {
    const Ref<ShopInfoScreen> info = _uiFrame->Open<ShopInfoScreen>(IShopPack{_chestPack});
    // Opening the popup buys nothing by itself: the chest is opened only when this event fires.
    info->OnPurchased.Subscribe(this, &ShopChestPackUI::OnPurchased);
}

void ShopChestPackUI::RefreshContentRect() {
    paidGroup->GetComponent<RectTransform>()->RebuildNow();
}

void ShopChestPackUI::OnPurchased(const std::string& purchaseType) {
    const RewardInfos rewards = _chestPackOpening->Open(_chestPack, purchaseType);
    // Without rewards there is nothing to reveal, and the offer shown stays as it was.
    if (rewards.empty())
        return;
    _uiFrame->Open<Rewards::RewardSequenceScreen>(
        {.ChestVisualData = &_chestData->ChestVisualData, .Rewards = rewards, .FreeWithAdEnabled = false});
    // An ad claim has taken today's; gems remain.
    if (purchaseType == ChestPackOpening::Rewarded)
        SetPurchaseObjectStatuses(IsRewardedAvailable());
}

} // namespace Shop::UI
