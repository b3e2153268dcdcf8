/*
 * Fills one offer's popup from its product: prices, label, gold, gems, one further reward, and
 * last the costume in the preview. Init waits for the reward's visual, including the load of a
 * costume's icon, before it turns the preview image on. Closing passes control to the callback
 * given to Init, and destruction cancels the token that the icon load was given.
 */
#include "shop/screens/special_offers/SpecialOfferPopup.h"

#include "app/components/character/RandomIdleBreak.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/feedback/ToastFeedback.h"
#include "app/meta/NumberUtils.h"
#include "backend/store/IIAPProvider.h"
#include "combat/gear/GearData.h"
#include "content/providers/AddressableProviderBase.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/previews/BackgroundControllerCostume.h"
#include "shop/catalogue/ShopUIExtensions.h"
#include "shop/catalogue/SpecialOfferLimits.h"
#include "shop/screens/cards/StorePrice.h"

namespace Shop::UI {

using CustomizationSystem::CostumeData;
using LoadingState = Kto::UI::PreloaderView::LoadingState;

namespace {

constexpr double IconTimeout = 5;

} // namespace

void SpecialOfferPopup::Awake() {
    priceButton->OnClick.Subscribe(this, [this] {
        if (_toastFeedback)
            _toastFeedback->Show(std::string{StorePrice::UnavailableMessage});
    });
    rarityView->GetNode().SetActive(false);
    preloaderView->SetState(LoadingState::Hide);
}

void SpecialOfferPopup::OnDestroy() {
    _cts.Cancel();
}

Task<> SpecialOfferPopup::Init(Product product, std::function<void()> onClosed) {
    _product = std::move(product);
    _onClosed = std::move(onClosed);
    // Stays off while the reward's visual is being set, and Init turns it on again afterwards.
    charancterImage->SetEnabled(false);
    closeButton->OnClick.Subscribe(this, &SpecialOfferPopup::OnCloseClicked);

    co_await SetRewardVisual();

    // The costume poses in the preview, which draws into the image once it is on.
    charancterImage->SetEnabled(true);
    // Searches the product's own rewards rather than the reward slot, so a costume still poses
    // when gear or a chest has taken the slot. With several costumes the first one poses.
    const auto costume = std::ranges::find(_product.rewards, RewardType::Costume, &Reward::rewardType);
    if (costume != _product.rewards.end())
        co_await ShowCostumePose(_customizationDatabase->GetCostume(costume->id));
}

void SpecialOfferPopup::OnCloseClicked() {
    closeButton->OnClick.Clear();
    // The callback is moved into a local before it runs, so it can run only once, and it stays
    // alive even if it destroys this popup and its members.
    if (std::function<void()> onClosed = std::exchange(_onClosed, nullptr))
        onClosed();
}

Task<> SpecialOfferPopup::ShowCostumePose(const CostumeData* costume) {
    // One local reference serves the whole method, so the steps after the await work on the same
    // preview as those before it.
    const Ref<Main::BackgroundControllerCostume> preview = _costumePreview;
    if (!costume || !preview)
        co_return;
    preview->SetStatus(true, charancterImage);
    co_await preview->UpdateCharacterModelAsync(costume);
    // Asked for only after the model has been updated, so that the pose goes to the offered
    // costume's animator.
    const Ref<Animator> animator = preview->GetModelAnimator();
    if (!animator)
        co_return;
    // A model whose animator lacks the parameter keeps its usual animation.
    if (animator->HasParameter(OfferPoseParameter))
        animator->SetBool(OfferPoseParameter, true);
    // A pose held for the offer, not broken by the idle's little moves.
    if (const Ref<Utils::RandomIdleBreak> idleBreak = animator->GetNode().GetComponent<Utils::RandomIdleBreak>())
        idleBreak->SetIdleBreakChance(0);
}

Task<> SpecialOfferPopup::SetRewardVisual() {
    rarityView->GetNode().SetActive(false);
    preloaderView->SetState(LoadingState::Hide);
    const ShopUIExtensions::RewardSlots slots = ShopUIExtensions::ParseRewards(_product);

    SetPrices();
    labelText->SetText(_product.label);

    // A null result means that the offer has no gold, and hides the whole object instead of
    // showing an amount of 0. Gems work the same way below.
    const Reward* gold = slots.Find(std::string{CurrencyDatabase::GoldId});
    goldObject->SetActive(gold != nullptr);
    if (gold)
        goldAmountText->SetText(App::NumberUtils::FormatNumber(static_cast<float>(gold->amount)));
    const Reward* gem = slots.Find(std::string{CurrencyDatabase::GemId});
    gemObject->SetActive(gem != nullptr);
    if (gem)
        gemAmountText->SetText(App::NumberUtils::FormatNumber(static_cast<float>(gem->amount)));

    // Costume fragments, trails and smash effects never take the slot.
    const Reward* slot = slots.Find(ShopUIExtensions::GetSlot(RewardType::Gear));
    // The order sets the rank: gear, then a chest, then a costume. An offer with a chest and a
    // costume shows the chest here, and its costume only in the preview.
    if (!slot)
        slot = slots.Find(ShopUIExtensions::GetSlot(RewardType::Chest));
    if (!slot)
        slot = slots.Find(ShopUIExtensions::GetSlot(RewardType::Costume));
    rewardObject->SetActive(slot != nullptr);
    // An offer of gold or gems alone ends here, with the reward object hidden.
    if (!slot)
        co_return;
    rewardAmountText->SetText(fmt::format("x{}", slot->amount));
    if (slot->rewardType == RewardType::Costume) {
        const CostumeData* costume = _customizationDatabase->GetCostume(slot->id);
        // A costume shows its rarity instead of an amount, so the "x" text set just above is
        // blanked again.
        rewardAmountText->SetText("");
        rarityView->GetNode().SetActive(true);
        rarityView->Init(costume->Rarity);
        co_await SetCostumeIconAsync(costume);
        co_return;
    }
    SetRewardSlot(*slot);
}

void SpecialOfferPopup::SetRewardSlot(const Reward& reward) {
    if (reward.rewardType == RewardType::Gear) {
        const Combat::GearData* gear = _gearDatabase->FindGear(reward.id);
        // An unknown gear id sets a null sprite, so the image does not keep an earlier picture.
        rewardImage->SetSprite(gear ? gear->Icon : nullptr);
    } else if (reward.rewardType == RewardType::Chest) {
        rewardImage->SetSprite(_chestDatabase->GetChestData(reward.id)->ChestVisualData.Icon);
    }
}

// A price before the discount is shown only when it is true: a discount of all or nothing has none, and a product
// that the store does not know has no price to start from.
void SpecialOfferPopup::SetPrices() {
    const auto& store = *_vornFrameworkGateway->Services.IAP;
    const std::string price = store.GetLocalizedProductPriceString(_product.productID);
    priceText->SetText(price);
    const bool hasPriceBefore = SpecialOfferLimits::HasPriceBeforeDiscount(_product, price);
    // One answer switches both objects, so the earlier price and the discount appear together or
    // not at all. Their texts are written only when they are shown.
    fakePriceObject->SetActive(hasPriceBefore);
    discountObject->SetActive(hasPriceBefore);
    if (!hasPriceBefore)
        return;
    fakePriceText->SetText(SpecialOfferLimits::FormatPriceBeforeDiscount(
        price, store.GetLocalizedProductPrice(_product.productID), _product.discountRatio));
    discountText->SetText(SpecialOfferLimits::FormatDiscount(_product.discountRatio));
}

Task<> SpecialOfferPopup::SetCostumeIconAsync(const CostumeData* costume) {
    // The picture gives way to the loading wheel until the load has ended, so no blank or earlier
    // sprite is seen meanwhile.
    rewardImage->GetNode().SetActive(false);
    preloaderView->SetState(LoadingState::LoadingWheel);
    const Sprite* sprite = co_await _addressableProviderBase->LoadAsync<Sprite>(
        costume->IconAsset, &rewardImage->GetNode(), _cts.GetToken(), false, IconTimeout);
    // The popup may have been destroyed during the await, and its image with it; nothing below may
    // be touched then.
    if (!rewardImage)
        co_return;
    // A null sprite counts as a failed load: the image stays hidden and the preloader shows the
    // failure in its place.
    rewardImage->GetNode().SetActive(sprite != nullptr);
    preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
    rewardImage->SetSprite(sprite);
}

} // namespace Shop::UI
