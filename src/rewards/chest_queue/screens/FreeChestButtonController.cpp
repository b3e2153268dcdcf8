/*
 * Shows the match counter as a row of ticks beside the picture of the next free chest. `OnReady`
 * fits the row to the goal and sets the locked look, then `Refresh` redraws the rest from the
 * save, as it does again after a tap at the goal. The chosen chest's id lives in the save, so each
 * redraw finds the same one.
 */
#include "rewards/chest_queue/screens/FreeChestButtonController.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "core/toolbox/collections/DictionaryExtensions.h"
#include "rewards/chest_queue/ChestQueueData.h"
#include "rewards/chest_queue/ChestQueueSave.h"
#include "rewards/kinds/UnlockRewards.h"

namespace Main {

void FreeChestButtonController::OnReady() {
    // The laid-out tick goes in front once, even if this runs again, so the list follows the order
    // of the row.
    if (std::ranges::find(_ticks, _tickTemplate) == _ticks.end())
        _ticks.insert(_ticks.begin(), _tickTemplate);
    const int matchesPerChest = _chestQueueDatabase->MatchesPerChest;
    const Ref<Node> row = _tickTemplate->GetNode().GetParent();
    while (std::ssize(_ticks) < matchesPerChest)
        _ticks.push_back(_tickSource.Instantiate(row));
    // The row only grows, so ticks beyond the goal are hidden: with 5 ticks and a goal of 3, the
    // last two go.
    for (int i = 0; i < std::ssize(_ticks); ++i)
        _ticks[static_cast<std::size_t>(i)]->GetNode().SetActive(i < matchesPerChest);

    const bool unlocked = _roadUnlocks->IsFeatureUnlocked(_featureDatabase->Gear);
    for (const Ref<Node>& locked : _lockedContent)
        locked->SetActive(!unlocked);
    _button->interactable = unlocked;
    const auto* unlockInfo = _roadUnlocks->GetFeatureUnlockInfo(_featureDatabase->Gear);
    _unlockText->SetText(fmt::format("{}{}", Assets::Get<App::CurrencyDatabase>().Trophy()->GetTextSprite(),
                                     unlockInfo ? unlockInfo->TrophyRequirement : 0));
    Refresh();
}

void FreeChestButtonController::Start() {
    // Drops whatever was subscribed to the button before, so that a tap runs `Tap` once.
    _button->OnClick.Clear();
    _button->OnClick.Subscribe(this, &FreeChestButtonController::Tap);
}

void FreeChestButtonController::Tap() {
    if (_chestQueueSave->GetChestRewardCounter() >= _chestQueueDatabase->MatchesPerChest) {
        ChooseNextFreeChest();
        Refresh();
    }
}

// A stored id that the database no longer knows counts as none: a new chest is drawn and its id
// overwrites the old one. Storing the draw is what keeps the picture from changing at each
// `Refresh`.
const Rewards::ChestData& FreeChestButtonController::ChooseNextFreeChest() {
    const std::optional<std::string>& stored = _chestQueueSave->GetNextFreeChest();
    if (const Rewards::ChestData* chest = stored ? _chestDatabase->TryGetChestData(*stored) : nullptr)
        return *chest;
    const Rewards::ChestData* drawn = DictionaryExtensions::GetWeightedRandomKey(_chestQueueDatabase->freeChestWeights);
    _chestQueueSave->SetNextFreeChest(drawn->Id);
    return *drawn;
}

void FreeChestButtonController::Refresh() {
    const int counter = _chestQueueSave->GetChestRewardCounter();
    // A counter of 2 fills ticks 0 and 1. The filled ticks stay in one run from the start, which
    // `PlayNewTick` relies on.
    for (int i = 0; i < std::ssize(_ticks); ++i)
        _ticks[static_cast<std::size_t>(i)]->SetEnabled(i < counter);

    const Rewards::ChestData& chest = ChooseNextFreeChest();
    for (const Ref<Image>& icon : _chestIcon)
        icon->SetSprite(chest.ChestVisualData.Icon);

    const bool claimable = counter >= _chestQueueDatabase->MatchesPerChest;
    _buttonBg->SetSprite(claimable ? _claimableBg : _unclaimableBg);
    _openLabel->SetActive(claimable);
    _chestAnimator->SetEnabled(claimable);
    // The animator may have stopped in mid-swing, so the chest is turned back by hand.
    if (!claimable)
        _chestAnimator->GetNode().SetLocalRotation(Quat{1, 0, 0, 0});
}

void FreeChestButtonController::PlayNewTick() {
    // Searches from the end, so the first hit is the tick filled last; with none filled, nothing
    // shines.
    const auto filled = std::ranges::find_if(_ticks.rbegin(), _ticks.rend(),
                                             [](const Ref<FreeChestProgress>& tick) { return tick->IsEnabled(); });
    if (filled != _ticks.rend())
        (*filled)->PlayShine();
}

} // namespace Main
