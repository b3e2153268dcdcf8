#include "rewards/reveal/screens/RewardSequenceEntry.h"

#include "combat/gear/GearSave.h"
#include "engine/ui/UiTweens.h"
#include "rewards/kinds/ItemRewards.h"

namespace Rewards {

void RewardSequenceEntry::Setup(const IRewardInfo* rewardInfo) {
    Tweens::Kill(scaleRoot);
    scaleRoot->SetLocalScale(Vec3{0});
    scaleRoot->SetActive(false);
    gearCard->SetActive(false);
    currencyEntryController->SetActive(false);
    _enableAction = nullptr;

    if (const auto* currency = dynamic_cast<const CurrencyRewardInfo*>(rewardInfo)) {
        currencyEntryController->SetActive(true);
        currencyIcon->SetSprite(currency->Currency->Icon);
        currencyText->SetText(std::to_string(currency->Amount));
        countBadge->SetActive(false);
    } else if (const auto* gear = dynamic_cast<const GearRewardInfo*>(rewardInfo)) {
        SetupGear(*gear);
    } else {
        countBadge->SetActive(false);
    }
}

void RewardSequenceEntry::SetupGear(const GearRewardInfo& info) {
    const Combat::GearData& gear = *info.Gear;
    const Combat::GearEntrySave entry = _gearSave->GetGearEntrySave(gear.Id);
    gearCard->SetActive(true);
    gearIcon->SetSprite(gear.Icon);
    gearName->SetText(gear.NameKey);
    gearBackground->SetGradient(gear.Tier->GearBgColor1, gear.Tier->GearBgColor2);
    countText->SetText(fmt::format("+{}", info.Amount));
    countBadge->SetActive(true);
    AnimateCopies(gear, 0);
    if (entry.Copies > 0)
        _enableAction = [this, gear = &gear, gained = info.Amount] { AnimateCopies(*gear, gained); };
}

/// Shows the copies towards the next level, filling from what there was before `gained`.
void RewardSequenceEntry::AnimateCopies(const Combat::GearData& gear, int gained) {
    const Combat::GearEntrySave entry = _gearSave->GetGearEntrySave(gear.Id);
    const Combat::GearTierData& tier = *gear.Tier;
    const auto cost = tier.GetUpgradeCostForLevel(entry.Level + 1);
    const bool isMaxed = !cost;
    const int needed = isMaxed ? 1 : std::max(1, cost->CopiesCost);
    const int before = std::max(0, entry.Copies - gained);
    copiesText->SetText(isMaxed ? "MAX" : fmt::format("{}/{}", entry.Copies, needed));
    copiesBar->SetRange(0, static_cast<float>(needed));
    copiesBar->SetValueWithoutNotify(static_cast<float>(isMaxed ? needed : before));
    if (gained > 0 && !isMaxed)
        Tweens::FillTo(copiesBar, static_cast<float>(std::min(entry.Copies, needed)), copiesFillSeconds)
            .SetEase(Ease::OutCubic);
}

void RewardSequenceEntry::PopIn() {
    Reveal();
    Tweens::Scale(scaleRoot, 1, popSeconds).SetEase(Ease::OutBack);
}

void RewardSequenceEntry::ShowInFull() {
    Reveal();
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
