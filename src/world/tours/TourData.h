#pragma once

#include "core/rewards/RewardData.h"
#include "engine/animation/Gradient.h"

namespace Combat {
struct GearData;
}

namespace Main {

struct WeightedSkillLevelData {
    float Weight = 1;
    FloatRange SkillLevelRange;

    DESCRIBE(WeightedSkillLevelData, (), Weight, SkillLevelRange)
};

/// A stage of the campaign: what its matches pay, how good its opponents are, and what its chests can hold.
struct TourData : UniqueDataAsset {
    const Sprite* Logo = nullptr;
    const Sprite* BackgroundImage = nullptr;
    /// May hold line breaks.
    std::string NameKey;
    /// Scales the currencies in chests while this is the player's tour.
    float CurrencyMultiplier = 1;
    /// In chests from this tour on.
    std::vector<const Combat::GearData*> GearsAddedInChests;
    Color BgColor;
    Engine::Gradient Gradient;
    Engine::Gradient RewardPathBgGradient;
    CurrencyValueData EntryCost;
    float SpecialBallChance = 0;
    std::vector<WeightedSkillLevelData> WeightedSkillLevels;
    /// Whether its first opponents are its weakest, until the player has beaten one.
    bool ResetToLowestSkillLevel = false;
    std::vector<CurrencyRewardData> WinRewards;
    std::vector<CurrencyRewardData> LoseRewards;

    bool HasEntryCost() const { return EntryCost.value > 0 && EntryCost.currencyData; }
    /// The name with its line breaks turned into spaces, for a line that has the room.
    std::string GetOneLineName() const;

    RewardDataPtr GetWinRewardData() const;

    DESCRIBE(TourData, (UniqueDataAsset), Logo, BackgroundImage, NameKey, CurrencyMultiplier, GearsAddedInChests,
             BgColor, Gradient, RewardPathBgGradient, EntryCost, SpecialBallChance, WeightedSkillLevels,
             ResetToLowestSkillLevel, WinRewards, LoseRewards)
};

struct TourDatabase : Asset {
    const TourData* TutorialTour = nullptr;
    /// In campaign order. A tour's place here is its index everywhere.
    std::vector<const TourData*> Tours;

    /// The tour at a place in that order, such as `IRoadUnlocks::GetTourIndex`. Throws for one outside it.
    const TourData* At(int index) const { return Tours.at(static_cast<std::size_t>(index)); }

    /// The gear of every tour up to that index, each once, in the order it is first met. None for -1.
    std::vector<const Combat::GearData*> GetChestGearUpTo(int tourIndex) const;

    DESCRIBE(TourDatabase, (Asset), TutorialTour, Tours)
};

/// Currency rewards as one reward that a processor can grant.
RewardDataPtr ToRewardData(const std::vector<CurrencyRewardData>& rewards);

} // namespace Main
