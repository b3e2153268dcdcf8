/*
 * Joins the gear save, which holds only ids, levels and copies, with the database that knows the
 * items behind them. Questions about what is worn go through GetEquippedGear or ListEquipped, and
 * both pass over ids that the database lacks. Upgrades and the upgrade count share
 * FindAffordableUpgrade, so a card counted as upgradeable is one that TryUpgrade accepts while
 * copies and gold stay the same.
 */
#include "combat/gear/GearUtility.h"

#include "app/configs/TourConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/events/MissionEvents.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "combat/stats/EconomyData.h"

namespace Combat {

const GearData* GearUtility::GetEquippedGear(GearType gearType) const {
    const std::string* id = _gearSave->GetEquippedGear().Find(gearType);
    return id ? _gearDatabase->FindGear(*id) : nullptr;
}

const AbilityData* GearUtility::GetEquippedAbility() const {
    const GearData* weapon = GetEquippedWeapon();
    return weapon ? weapon->Ability : nullptr;
}

// If several worn items have a serve, the one whose slot comes first in the save's order wins.
const Game::ServeData* GearUtility::GetEquippedServe() const {
    for (const GearData* gear : ListEquipped()) {
        if (gear->Serve)
            return gear->Serve;
    }
    return nullptr;
}

std::vector<const PassiveData*> GearUtility::GetEquippedPassives() const {
    std::vector<const PassiveData*> passives;
    for (const GearData* gear : ListEquipped()) {
        if (gear->Passive && std::ranges::find(passives, gear->Passive) == passives.end())
            passives.push_back(gear->Passive);
    }
    return passives;
}

// The fraction is dropped for each slot, not for the sum: slots of 10.6 and 5.7 add 10 and 5, so
// 15 to the total.
int GearUtility::GetStatInSlot(GearType type, const StatData* stat) const {
    const GearData* gear = GetEquippedGear(type);
    return gear ? static_cast<int>(gear->GetStatAtLevel(stat, _gearSave->GetGearEntrySave(gear->Id).Level)) : 0;
}

float GearUtility::GetTotalStat(const StatData* stat) const {
    int total = _economyData->GetBase(*stat);
    for (const GearType type : GearTypes)
        total += GetStatInSlot(type, stat);
    return static_cast<float>(total);
}

bool GearUtility::TryUpgrade(const GearData& gear) {
    const auto cost = FindAffordableUpgrade(gear);
    if (!cost)
        return false;
    // The check above covers both prices, so the result of SpendGearCopies is not looked at. The
    // save raises OnChanged once after the copies are spent and again after the level goes up; the
    // mission event comes last, when its listeners can read the new level.
    _currencySave->ChangeCurrency(_currencyDatabase->Gold()->Uid, static_cast<float>(-cost->GoldCost), "gear_upgrade");
    _gearSave->SpendGearCopies(gear.Id, cost->CopiesCost);
    _gearSave->IncreaseGearLevel(gear.Id, 1);
    _eventBus->Publish(App::MissionEvents::GearUpgradeMissionEvent{&gear});
    return true;
}

// Each item is measured against the whole purse. With 100 gold, two upgrades of 80 both count,
// although only one can be bought.
int GearUtility::GetUpgradeableGearCount() const {
    return static_cast<int>(
        std::ranges::count_if(_gearDatabase->AllGearDatas, [this](const GearData* gear) { return CanUpgrade(*gear); }));
}

int GearUtility::GetNewGearCount() const {
    return static_cast<int>(std::ranges::count_if(_gearDatabase->AllGearDatas, [this](const GearData* gear) {
        return _gearSave->GetGearEntrySave(gear->Id).IsNew;
    }));
}

// A slot that holds an id unknown to the database counts as empty here too.
bool GearUtility::HasEquippableGear() const {
    return std::ranges::any_of(_gearDatabase->AllGearDatas, [this](const GearData* gear) {
        return _gearSave->GetGearEntrySave(gear->Id).IsOwned() && !GetEquippedGear(gear->Type);
    });
}

const GearData* GearUtility::GetRandomWeapon() const {
    const GearData* drawn = DrawWeapon();
    // A draw is passed over when it failed, when it is no weapon, or when it has an ability and
    // the player's weapon has none. The first weapon in menu order then stands in.
    if (drawn && drawn->Type == GearType::Weapon && (!drawn->Ability || GetEquippedAbility()))
        return drawn;

    const auto& all = _gearDatabase->AllGearDatas;
    const auto first = std::ranges::find(all, GearType::Weapon, &GearData::Type);
    if (first == all.end())
        throw std::out_of_range{"The gear database has no weapon"};
    return *first;
}

std::vector<const GearData*> GearUtility::ListEquipped() const {
    std::vector<const GearData*> equipped;
    for (const auto& [slot, id] : _gearSave->GetEquippedGear()) {
        if (const GearData* gear = _gearDatabase->FindGear(id))
            equipped.push_back(gear);
    }
    return equipped;
}

std::optional<GearTierUpgradeCostData> GearUtility::FindAffordableUpgrade(const GearData& gear) const {
    const GearEntrySave entry = _gearSave->GetGearEntrySave(gear.Id);
    const float gold = _currencySave->GetValue(_currencyDatabase->Gold()->Uid);
    return gear.Tier->FindAffordableUpgrade(entry.Level, entry.Copies, gold);
}

const GearData* GearUtility::DrawWeapon() const {
    // Stays null if anything in the guarded block throws before the assignment, or if the drawn id
    // is unknown; GetRandomWeapon handles both alike.
    const GearData* drawn = nullptr;
    // Guarded, because the weights are remote: a match goes ahead without them.
    RunGuarded([&] {
        const auto& weights = _tourConfigs->GetData().GetWeaponWeights(_roadUnlocks->GetTourIndex());
        drawn = _gearDatabase->FindGear(App::DrawId(weights));
    });
    return drawn;
}

} // namespace Combat
