/*
 * Turns a reward into the picture, count text and loading state of a card. SetupReward holds on to
 * the reward and asks Setup for a sprite; Setup chooses a branch by the reward's runtime type and
 * calls itself for a reward wrapped in a reference or an asset. Costumes and their fragments take
 * a slower path: a coroutine hides the icon, loads the sprite and puts it in place when it
 * arrives. Destroying the card cancels the token that such a load was given.
 */
#include "rewards/reveal/screens/RewardViewController.h"

#include "core/rewards/RewardData.h"
#include "engine/base/TypeName.h"
#include "rewards/kinds/CosmeticRewards.h"
#include "rewards/kinds/ItemRewards.h"

namespace Rewards {

using LoadingState = Kto::UI::PreloaderView::LoadingState;

std::string RewardViewController::GetFormattedAmount(const MinMaxInt& amount) {
    return amount.Min == amount.Max ? std::to_string(amount.Min) : fmt::format("{}-{}", amount.Min, amount.Max);
}

void RewardViewController::SetupReward(RewardDataPtr rewardData, const Sprite* overrideSprite, bool enableBackground) {
    // Stored before Setup runs, because _rewardData and the pointer handed to the costume
    // coroutine are plain pointers that own nothing.
    _heldReward = std::move(rewardData);
    if (!_cts)
        _cts.emplace();
    const Sprite* sprite = Setup(_heldReward.get(), enableBackground);
    // With neither sprite the icon is left alone: a wrapped reward has already set its own, and a
    // costume sets one when its load ends.
    if (overrideSprite || sprite)
        icon->SetSprite(overrideSprite ? overrideSprite : sprite);
}

/// The picture that the reward chooses, or none where it comes later or from a reward inside it.
const Sprite* RewardViewController::Setup(const IRewardData* rewardData, bool enableBackground) {
    // A nested call overwrites this, so the innermost reward is the one that remains.
    _rewardData = rewardData;
    // An earlier costume on the same card may have left the icon hidden and the wheel or the
    // failure state showing.
    icon->GetNode().SetActive(true);
    if (backgroundContent)
        backgroundContent->SetActive(enableBackground);
    preloaderView->SetState(LoadingState::Hide);

    if (const auto* chest = dynamic_cast<const ChestRewardData*>(rewardData))
        return chest->ChestData->ChestVisualData.Icon;
    if (const auto* reference = dynamic_cast<const RewardDataReference*>(rewardData)) {
        if (const Sprite* sprite = Setup(reference->DataAsset, false))
            icon->SetSprite(sprite);
        // The inner sprite is already on the icon, so the caller gets nothing more to set.
        return nullptr;
    }
    if (const auto* asset = dynamic_cast<const RewardDataAsset*>(rewardData)) {
        if (const Sprite* sprite = Setup(asset->RewardData.get(), false))
            icon->SetSprite(sprite);
        return nullptr;
    }
    if (const auto* currency = dynamic_cast<const CurrencyRewardData*>(rewardData)) {
        countText->SetText(GetFormattedAmount(currency->Amount));
        return currency->Currency->Icon;
    }
    if (const auto* gear = dynamic_cast<const GearRewardData*>(rewardData)) {
        countText->SetText("x" + GetFormattedAmount(gear->Amount));
        return gear->Gear->Icon;
    }
    if (dynamic_cast<const CostumeRewardData*>(rewardData)) {
        SetupCustomizationReward(rewardData).Forget();
        return nullptr;
    }
    if (const auto* fragment = dynamic_cast<const CostumeFragmentRewardData*>(rewardData)) {
        SetupCustomizationReward(rewardData).Forget();
        countText->SetText(fmt::format("x{}", fragment->Amount));
        return nullptr;
    }
    if (const auto* smash = dynamic_cast<const SmashFXRewardData*>(rewardData))
        return smash->SmashFX->Icon;
    if (const auto* trail = dynamic_cast<const TrailRewardData*>(rewardData))
        return trail->Trail->Icon;
    // A null reward also ends up here, since dynamic_cast of null gives null in each branch above.
    Log::Error("Reward of type '{}' is not implemented in RewardPathEntryController",
               rewardData ? ShortTypeName(typeid(*rewardData)) : "null");
    // Better no picture than that of the card's last reward.
    icon->SetSprite(nullptr);
    return nullptr;
}

Task<> RewardViewController::SetupCustomizationReward(const IRewardData* rewardData) {
    icon->GetNode().SetActive(false);
    preloaderView->SetState(LoadingState::LoadingWheel);
    const auto* costume = dynamic_cast<const CostumeRewardData*>(rewardData);
    const auto* fragment = dynamic_cast<const CostumeFragmentRewardData*>(rewardData);
    if (!costume && !fragment)
        throw std::out_of_range{"rewardData"};
    const std::string& key = costume ? costume->Costume->IconAsset : fragment->Costume->IconAsset;
    const Ref<Image> image = icon;
    const Sprite* sprite =
        co_await _addressableProviderBase->LoadAsync<Sprite>(key, &image->GetNode(), _cts->GetToken(), false, 5);
    // The icon may be gone after the wait, so this test comes before anything else is touched.
    if (!image)
        co_return;
    // A null sprite means that the load failed: the icon stays hidden and the preloader shows the
    // failure.
    image->GetNode().SetActive(sprite != nullptr);
    preloaderView->SetState(sprite ? LoadingState::Hide : LoadingState::LoadFailed);
    image->SetSprite(sprite);
}

void RewardViewController::PlayInAnimation() {
    if (inAnimationClip)
        rewardAnimation->PlayClip(*inAnimationClip);
}

void RewardViewController::PlayRefreshAnimation() {
    if (refreshAnimationClip)
        rewardAnimation->PlayClip(*refreshAnimationClip);
}

void RewardViewController::OnDestroy() {
    if (_cts)
        _cts->Cancel();
}

} // namespace Rewards
