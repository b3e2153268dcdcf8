/*
 * Draws one milestone and lets the player claim it. Setup fills the item and subscribes to its
 * button; later counts come through UpdateRewardedCount. The item keeps its own copy of the count
 * for its look, while claimed flags are always asked of the service. A tap on a reached milestone
 * claims it through the service, redraws the item and then starts the reward sequence.
 */
#include "events/rewarded_meter/screens/RewardedMeterItem.h"

#include "app/configs/RewardCurrency.h"
#include "app/feedback/ToastFeedback.h"
#include "combat/gear/GearData.h"
#include "events/rewarded_meter/RewardedMeterService.h"
#include "events/rewarded_meter/screens/RewardedMeterScreen.h"
#include "rewards/chests/ChestData.h"

namespace Events::UI {

using Shop::RewardType;

void RewardedMeterItem::Setup(Ref<RewardedMeterScreen> screen, const Milestone& milestone, std::size_t index,
                              int watched) {
    _screen = std::move(screen);
    _milestone = milestone;
    _index = index;
    _watched = watched;
    ShowIcon();
    const int amount = milestone.reward.amount;
    amountText->SetText(amount > 1 ? fmt::format("x{}", amount) : "");
    neededText->SetText(std::to_string(milestone.rewardedCount));
    // Dropped first so that a repeated Setup leaves one subscription, and a tap is handled once.
    button->OnClick.Unsubscribe(this);
    button->OnClick.Subscribe(this, &RewardedMeterItem::OnClicked);
    UpdateState();
}

void RewardedMeterItem::UpdateRewardedCount(int watched) {
    _watched = watched;
    UpdateState();
}

void RewardedMeterItem::ShowIcon() {
    // All three are hidden first, since an item set up again may show another kind of reward.
    for (const Ref<Image>& image : {currencyImage, chestImage, gearImage})
        image->GetNode().SetActive(false);
    const Shop::Reward& reward = _milestone.reward;
    const auto show = [](const Ref<Image>& image, const Sprite* sprite) {
        image->SetSprite(sprite);
        image->GetNode().SetActive(true);
    };
    // Currencies are tried first; the lookup gives null for a reward that is not one, and the
    // switch then handles chests and gear.
    if (const CurrencyData* currency = FindRewardCurrency(reward.rewardType, reward.id)) {
        show(currencyImage, currency->Icon);
        return;
    }
    switch (reward.rewardType) {
    case RewardType::Chest: show(chestImage, _chestDatabase->GetChestData(reward.id)->ChestVisualData.Icon); return;
    case RewardType::Gear: show(gearImage, _gearDatabase->GetGear(reward.id).Icon); return;
    default: throw std::out_of_range{"Unknown reward type!"};
    }
}

void RewardedMeterItem::UpdateState() {
    const bool claimed = _service->IsClaimed(_index);
    const bool reached = _watched >= _milestone.rewardedCount;
    for (const Ref<Box>& background : backgrounds)
        background->color = reached ? readyColor : notReadyColor;
    tick->SetActive(claimed);
    badge->SetActive(reached && !claimed);
    // An unreached milestone stays tappable, so that its tap can show the hint in OnClicked.
    button->interactable = !claimed;
}

void RewardedMeterItem::OnClicked() {
    if (_watched < _milestone.rewardedCount) {
        _toastFeedback->Show("Watch more optional ad");
        return;
    }
    Claim();
}

void RewardedMeterItem::Claim() {
    const std::optional<Shop::Reward> reward = _service->Claim(_index);
    // Redrawn even when the claim is refused, so the tick and button follow the service's flag.
    UpdateState();
    if (!reward)
        return;
    // Chooses the placement name passed along with the reward: currencies go under "reward_meter",
    // gear and chests under "rewarded_meter".
    const bool isCurrency = FindRewardCurrency(reward->rewardType, reward->id) != nullptr;
    // Granted in full inside this call, before the first reveal shows: a quit during one loses nothing.
    _reveal = _instantiator->Make<Shop::UI::ShopRewardSequence>(&GetNode());
    _reveal
        ->GiveReward(*reward, isCurrency ? RewardedMeterService::CurrencyPlacement : RewardedMeterService::AdPlacement)
        .Forget();
}

} // namespace Events::UI
