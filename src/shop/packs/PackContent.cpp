#include "shop/packs/PackContent.h"

#include "app/economy/CurrencyDatabase.h"
#include "rewards/chests/ChestData.h"
#include "world/tours/CurrencyUtility.h"

#include <numeric>

namespace Shop {

PackContent PackContent::OfCurrency(std::string_view currencyUid, int amount, const App::CurrencyDatabase& currencies) {
    PackContent content;
    if (currencyUid == currencies.Gold()->Uid)
        content.gold = amount;
    else if (currencyUid == currencies.Gem()->Uid)
        content.gem = amount;
    else if (currencyUid == currencies.Ticket()->Uid)
        content.ticket = amount;
    return content;
}

PackContent PackContent::OfChest(const Rewards::ChestData& chest, int tourIndex,
                                 const World::CurrencyUtility& utility) {
    const auto [minGear, maxGear] = GetGearRange(chest, tourIndex);
    return {.gold = utility.GetCurrencyWithTour(chest.GoldAmount),
            .gem = utility.GetCurrencyWithTour(chest.GemAmount),
            .minGear = minGear,
            .maxGear = maxGear};
}

std::pair<int, int> PackContent::GetGearRange(const Rewards::ChestData& chest, int tourIndex) {
    std::vector<int> counts;
    for (const auto& [tier, count] : chest.GetQuantityForTour(tourIndex)) {
        if (count > 0)
            counts.push_back(count);
    }
    std::ranges::sort(counts);
    const auto take = [&](int pulls) { return std::clamp(pulls, 0, static_cast<int>(counts.size())); };
    // An exclusive end is never drawn itself.
    const MinMaxInt& pulls = chest.PullCount;
    const int mostPulls = pulls.InclusiveMax ? pulls.Max : std::max(pulls.Min, pulls.Max - 1);
    const int fewest = std::accumulate(counts.begin(), counts.begin() + take(pulls.Min), 0);
    const int most = std::accumulate(counts.end() - take(mostPulls), counts.end(), 0);
    return {fewest, most};
}

std::string PackContent::GetGearText() const {
    return minGear == maxGear ? fmt::format("x{}", minGear) : fmt::format("x{}~{}", minGear, maxGear);
}

} // namespace Shop
