#pragma once

#include "combat/abilities/AbilityData.h"
#include "combat/gear/GearTierData.h"
#include "combat/stats/ScalingStat.h"

namespace Game {
struct ServeData;
}

namespace Combat {

class PassiveData;

/// The slot that an item is worn in.
enum class GearType { Boot, Chest, Glove, Weapon };
DESCRIBE_ENUM(GearType, Boot, Chest, Glove, Weapon)

/// An item of equipment. Its texts are shown as they stand.
struct GearData : Asset {
    std::string Id;
    GearType Type = GearType::Boot;
    const GearTierData* Tier = nullptr;
    const Sprite* Icon = nullptr;
    std::string NameKey;
    std::string DescKey;
    /// How to come by it.
    std::string UnlockKey;
    std::vector<ScalingStat> Stats;
    /// Its model on a character; the root has an `AgentGearViewController`.
    const Template* ViewTemplate = nullptr;
    /// Only a weapon's is ever used.
    const AbilityData* Ability = nullptr;
    const PassiveData* Passive = nullptr;
    const Game::ServeData* Serve = nullptr;

    /// 0 for a stat that it does not raise.
    float GetStatAtLevel(const StatData* stat, int level) const {
        const auto scaling = std::ranges::find(Stats, stat, &ScalingStat::Stat);
        return scaling == Stats.end() ? 0 : scaling->GetValueForLevel(level);
    }

    DESCRIBE(GearData, (Asset), Id, Type, Tier, Icon, NameKey, DescKey, UnlockKey, Stats, ViewTemplate, Ability,
             Passive, Serve)
};

struct GearDatabase : Asset {
    /// In the order of the gear menu.
    std::vector<const GearData*> AllGearDatas;
    /// The copies that a new player starts with.
    OrderedMap<const GearData*, int> NewSaveGears;

    /// Null for an unknown id, such as that of an item which an old save still names.
    const GearData* FindGear(std::string_view id) const { return FindAsset(AllGearDatas, &GearData::Id, id); }

    const GearData& GetGear(std::string_view id) const {
        if (const GearData* gear = FindGear(id))
            return *gear;
        throw std::out_of_range{fmt::format("GearData with id {} not found in database", id)};
    }

    DESCRIBE(GearDatabase, (Asset), AllGearDatas, NewSaveGears)
};

} // namespace Combat
