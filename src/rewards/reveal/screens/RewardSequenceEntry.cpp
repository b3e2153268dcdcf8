/*
 * Fills, hides and reveals one slot of the chest sequence. Setup must come first: it shrinks the
 * slot, picks the currency or gear parts and stores any count-up for later. An active scale root
 * marks the slot as revealed, which keeps a second reveal from replaying the count-up.
 */
#include "rewards/reveal/screens/RewardSequenceEntry.h"

#include "combat/gear/GearSave.h"
#include "engine/ui/UiTweens.h"
#include "rewards/kinds/ItemRewards.h"

namespace Rewards {

void RewardSequenceEntry::Setup(const IRewardInfo* rewardInfo) {
    // A tween left from an earlier reveal would go on growing the slot after the scale is set to
    // zero.
    Tweens::Kill(scaleRoot);
    scaleRoot->SetLocalScale(Vec3{0});
    scaleRoot->SetActive(false);
    gearEntryController->GetNode().SetActive(false);
    gearName->GetNode().SetActive(false);
    currencyEntryController->SetActive(false);
    countBadge->SetActive(false);
    _enableAction = nullptr;

    if (const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(rewardInfo)) {
        currencyEntryController->SetActive(true);
        currencyIcon->SetSprite(currency->Currency->Icon);
        currencyText->SetText(std::to_string(currency->Amount));
    } else if (const auto* gear = dynamic_cast<const GearRewardInfo*>(rewardInfo)) {
        SetupGear(*gear);
    }
}

void RewardSequenceEntry::SetupGear(const GearRewardInfo& info) {
    const Combat::GearData* gear = info.Gear;
    const Combat::GearEntrySave entry = _gearSave->GetGearEntrySave(gear->Id);
    gearEntryController->Setup(gear, entry, false, true);
    gearEntryController->GetNode().SetActive(true);
    gearName->SetText(gear->NameKey);
    gearName->GetNode().SetActive(true);
    countText->SetText(fmt::format("+{}", info.Amount));
    countBadge->SetActive(true);
    // A first copy reads "NEW!" on the card; only spare copies are counted in.
    if (entry.Copies > 0) {
        _enableAction = [this, gear, gained = info.Amount] {
            // The save already holds the gain: with 7 copies saved and 3 gained, the card counts
            // from 4 to 7.
            const int copies = _gearSave->GetGearEntrySave(gear->Id).Copies;
            gearEntryController->AnimateProgress(copies - gained, copies);
        };
    }
}

void RewardSequenceEntry::PopIn() {
    Reveal();
    Tweens::Scale(scaleRoot, 1, popSeconds).SetEase(Ease::OutBack);
}

void RewardSequenceEntry::ShowInFull() {
    Reveal();
    // Stops a pop still under way, which would otherwise overwrite the full size set next.
    Tweens::Kill(scaleRoot);
    scaleRoot->SetLocalScale(Vec3{1});
}

/// Its place in the layout is kept from the start, so that the others do not move as it appears.
void RewardSequenceEntry::Reveal() {
    if (scaleRoot->IsActive())
        return;
    scaleRoot->SetActive(true);
    if (_enableAction)
        _enableAction();
}

void RewardSequenceEntry::OnDisable() {
    if (scaleRoot)
        scaleRoot->SetLocalScale(Vec3{0});
}

} // namespace Rewards
