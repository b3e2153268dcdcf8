/*
 * Turns tour data into what other code needs: a one-line name, the chest gear gathered so far, and
 * rewards joined into one.
 */
#include "world/tours/TourData.h"

namespace Main {

std::string TourData::GetOneLineName() const {
    std::string name = NameKey;
    // Each pass removes one four-character tag and searches again from the start, until none is
    // left.
    for (std::size_t at; (at = name.find("<br>")) != std::string::npos;)
        name.replace(at, 4, " ");
    return name;
}

RewardDataPtr TourData::GetWinRewardData() const {
    return ToRewardData(WinRewards);
}

std::vector<const Combat::GearData*> TourDatabase::GetChestGearUpTo(int tourIndex) const {
    std::vector<const Combat::GearData*> pool;
    // An index past the last tour gives the gear of the whole campaign.
    for (int index = 0; index <= tourIndex && index < std::ssize(Tours); ++index) {
        for (const Combat::GearData* gear : Tours[static_cast<std::size_t>(index)]->GearsAddedInChests) {
            if (std::ranges::find(pool, gear) == pool.end())
                pool.push_back(gear);
        }
    }
    return pool;
}

RewardDataPtr ToRewardData(const std::vector<CurrencyRewardData>& rewards) {
    std::vector<RewardDataPtr> parts;
    // Each reward is copied, so the result does not depend on the caller's vector.
    for (const CurrencyRewardData& reward : rewards)
        parts.push_back(std::make_shared<const CurrencyRewardData>(reward));
    return MultiRewardData::Dynamic(std::move(parts));
}

} // namespace Main
