#pragma once

#include "core/currency/CurrencyFlight.h"
#include "missions/MissionData.h"
#include "shop/catalogue/Product.h"

namespace Events::SeasonPass {

using Missions::Difficulty;
using Missions::MissionData;
using Missions::MissionType;

/// One level of a season: the pass points that complete it, counted from the end of the level before, and its free
/// and premium rewards. A reward of no kind leaves that side of the level empty.
struct SeasonPassData {
    int currencyRequirement = 0;
    Shop::Reward reward;
    Shop::Reward premiumReward;

    const Shop::Reward& Reward() const { return reward; }
};

/// A season's own content, which its calendar event carries: the levels in order, the first being level 1.
struct SeasonPassConfig {
    std::vector<SeasonPassData> seasonPassData;

    /// The most pass points that the season holds: every level's requirement added up.
    int GetMaxCurrency() const;
    /// The season's costume, which the pass screen shows: the premium costume of the highest level that has one.
    std::string GetPreviewCostumeId() const;
};

/// The chest of one visit day, and the id of its claimed flag.
struct DailyChestData {
    std::string id;
    std::string chestId;

    DESCRIBE(DailyChestData, (), id, chestId)
};

/// A pool that missions are drawn from, picked in proportion to its weight.
struct MissionListWithWeight {
    int weight = 1;
    std::vector<const MissionData*> missions;

    DESCRIBE(MissionListWithWeight, (), weight, missions)
};

struct Difficulties {
    std::vector<Difficulty> difficulties;

    DESCRIBE(Difficulties, (), difficulties)
};

/// What stays the same from season to season: the missions and how they are drawn, the visit chests, and the trophy
/// count that opens the pass.
struct SeasonPassDatabase : Asset {
    /// The chest of each visit day, in visit order.
    std::vector<DailyChestData> dailyChestData;
    /// Every mission that a season's saves may name.
    std::vector<const MissionData*> allMissions;
    std::vector<MissionListWithWeight> weightedMissions;
    /// How many missions a set of each type holds.
    OrderedMap<MissionType, int> MissionTypeCountPair;
    /// The difficulties that a mission of each type may be handed out with.
    OrderedMap<MissionType, Difficulties> MissionTypeDifficultyPair;
    /// The pass runs once the trophy road's highest trophy count is at least this.
    float TrophyTarget = 0;
    /// The look of the points that fly from a claimed mission to the pass screen's counter.
    Core::CurrencyFlight flowParameters;

    /// Null for an id that no definition has.
    const MissionData* FindMission(std::string_view id) const;
    /// 0 for a type without an entry.
    int GetMissionCount(MissionType type) const;
    /// Empty for a type without an entry.
    const std::vector<Difficulty>& GetDifficulties(MissionType type) const;

    /// Refuses a database that cannot fill its sets: a type without a count or difficulties, a pool without weight,
    /// or a pool's mission that is not among `allMissions`.
    void OnRead(const Reader& reader);

    DESCRIBE(SeasonPassDatabase, (Asset), dailyChestData, allMissions, weightedMissions, MissionTypeCountPair,
             MissionTypeDifficultyPair, TrophyTarget, flowParameters)
};

} // namespace Events::SeasonPass
