/*
 * Turns the copies a chest lists by tour into one map from tier to copies for a given tour, and
 * looks up chests by id.
 */
#include "rewards/chests/ChestData.h"

namespace Rewards {

// With counts {2, 5}, tour 1 gives 5, while tours 2 and -1 give 0.
int ChestData::TierCounts::GetTierCount(int tourIndex) const {
    return tourIndex >= 0 && tourIndex < std::ssize(_byTour) ? _byTour[static_cast<std::size_t>(tourIndex)] : 0;
}

void ChestData::TierCounts::Read(const Reader& reader) {
    ReadInto(reader, _byTour);
    if (std::ssize(_byTour) > MaxTours)
        reader.Fail(fmt::format("there are at most {} tours", MaxTours));
}

OrderedMap<const Combat::GearTierData*, int> ChestData::GetQuantityForTour(int tourIndex) const {
    OrderedMap<const Combat::GearTierData*, int> quantities;
    // A tier with 0 copies still gets an entry, so callers must expect zeros.
    for (const auto& [tier, counts] : _tierQuantities)
        quantities.Set(tier, counts.GetTierCount(tourIndex));
    return quantities;
}

const ChestData* ChestDatabase::GetChestData(std::string_view id) const {
    const ChestData* chest = TryGetChestData(id);
    if (!chest)
        Log::Error("Chest with id {} not found", id);
    return chest;
}

} // namespace Rewards
