/*
 * Fills the top of the gear menu from the current save, all of it on each Refresh. The totals, the
 * ability and the passive come from GearUtility, while the slot cards are set up from the save's
 * ids directly. That lets ShowSlot tell an empty slot from one whose item is gone.
 */
#include "combat/gear/screens/ActiveGearStats.h"

#include "combat/gear/GearUtility.h"
#include "combat/passives/PassiveData.h"

namespace Combat {

GearEntryController& ActiveGearStats::GetSlotCard(GearType type) const {
    switch (type) {
    case GearType::Boot: return *_boot;
    case GearType::Chest: return *_chest;
    case GearType::Glove: return *_glove;
    case GearType::Weapon: return *_weapon;
    }
    throw std::out_of_range{"gearType"};
}

void ActiveGearStats::Refresh() {
    // Taken by pointer because ShowStat stores the format in the line; in a copy it would be lost.
    for (StatLine* line : {&_health, &_attack, &_bonusAttack, &_service})
        ShowStat(*line);

    const AbilityData* ability = _gearUtility->GetEquippedAbility();
    ShowMarked(_emptyAbility, _abilityIcon, ability ? ability->Icon : nullptr);
    const auto passives = _gearUtility->GetEquippedPassives();
    // There is one icon, so of several different passives only the first is shown.
    ShowMarked(_emptyPassive, _passiveIcon, passives.empty() ? nullptr : passives.front()->Icon);

    for (const GearType type : {GearType::Weapon, GearType::Boot, GearType::Chest, GearType::Glove})
        ShowSlot(type);
}

void ActiveGearStats::ShowStat(StatLine& line) const {
    // The authored text must be read before the first SetText overwrites it, or the placeholder
    // would be gone by the next refresh.
    if (!line.format)
        line.format = line.text->GetText();
    line.text->SetText(fmt::format(fmt::runtime(*line.format), _gearUtility->GetTotalStat(line.stat)));
}

void ActiveGearStats::ShowSlot(GearType type) const {
    GearEntryController& card = GetSlotCard(type);
    const std::string* id = _gearSave->GetEquippedGear().Find(type);
    if (!id || id->empty()) {
        card.SetupEmpty();
        return;
    }
    const GearData* gear = _gearDatabase->FindGear(*id);
    // UnequipGear removes the slot before it raises OnChanged, so a Refresh called from that event
    // finds no id here and goes no deeper.
    if (!gear) {
        // An item that a later version took out of the game: nobody could ever take it off.
        _gearSave->UnequipGear(type);
        card.SetupEmpty();
        return;
    }
    card.Setup(gear, _gearSave->GetGearEntrySave(gear->Id), true, false);
    // Has to follow Setup, which shows the info again each time.
    card.SetInfoVisible(false);
}

void ActiveGearStats::ShowMarked(const Ref<Node>& emptyMarker, const Ref<Image>& icon, const Sprite* sprite) const {
    emptyMarker->SetActive(sprite == nullptr);
    icon->GetNode().SetActive(sprite != nullptr);
    if (sprite)
        icon->SetSprite(sprite);
}

} // namespace Combat
