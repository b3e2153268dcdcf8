/*
 * Works out what a pack's card shows: currency amounts and a range of gear copies. OfCurrency
 * fills a single amount, while OfChest scales the chest's gold and gems and takes its gear from
 * GetGearRange. The currencies are pointers to database rows, which the content does not own.
 */
#include "shop/packs/PackContent.h"

#include "app/economy/CurrencyDatabase.h"
#include "rewards/chests/ChestData.h"
#include "world/tours/CurrencyUtility.h"

#include <numeric>

namespace Shop {

PackContent PackContent::OfCurrency(std::string_view currencyUid, int amount, const App::CurrencyDatabase& currencies) {
    const std::vector<const CurrencyData*> rows = currencies.GetCurrencies();
    const auto shown = std::ranges::find_if(
        rows, [&](const CurrencyData* currency) { return currency->Uid == currencyUid && currency->Bar; });
    if (shown == rows.end())
        return {};
    return {.currencies = {{*shown, amount}}};
}

PackContent PackContent::OfChest(const Rewards::ChestData& chest, int tourIndex,
                                 const World::CurrencyUtility& utility) {
    const auto& rows = Assets::Get<App::CurrencyDatabase>();
    PackContent content;
    for (const auto& [currency, amount] :
         {std::pair{rows.Gold(), chest.GoldAmount}, std::pair{rows.Gem(), chest.GemAmount}}) {
        // Amounts that scale to 0 or less are left out, so the card shows no empty entry.
        if (const int scaled = utility.GetCurrencyWithTour(amount); scaled > 0)
            content.currencies.push_back({currency, scaled});
    }
    std::tie(content.minGear, content.maxGear) = GetGearRange(chest, tourIndex);
    return content;
}

std::pair<int, int> PackContent::GetGearRange(const Rewards::ChestData& chest, int tourIndex) {
    std::vector<int> counts;
    for (const auto& [tier, count] : chest.GetQuantityForTour(tourIndex)) {
        if (count > 0)
            counts.push_back(count);
    }
    // Sorted so that the smallest counts stand at the front and the largest at the back. Counts 1,
    // 2 and 5 with 1 to 3 pulls, the end exclusive, give 1 at the fewest and 2 + 5 = 7 at the
    // most.
    std::ranges::sort(counts);
    // Keeps both sums inside the list: more pulls than tiers simply add up every tier, and no
    // tiers give 0.
    const auto take = [&](int pulls) { return std::clamp(pulls, 0, static_cast<int>(counts.size())); };
    // An exclusive end is never drawn itself.
    const MinMaxInt& pulls = chest.PullCount;
    // The lower bound matters when both ends are equal: 2 to an exclusive 2 counts as 2 pulls, not
    // 1.
    const int mostPulls = pulls.InclusiveMax ? pulls.Max : std::max(pulls.Min, pulls.Max - 1);
    const int fewest = std::accumulate(counts.begin(), counts.begin() + take(pulls.Min), 0);
    const int most = std::accumulate(counts.end() - take(mostPulls), counts.end(), 0);
    return {fewest, most};
}

int PackContent::GetAmount(std::string_view currencyUid) const {
    const auto found = std::ranges::find(
        currencies, currencyUid, [](const CurrencyAmount& each) { return std::string_view{each.currency->Uid}; });
    return found == currencies.end() ? 0 : found->amount;
}

std::string PackContent::GetGearText() const {
    return minGear == maxGear ? fmt::format("x{}", minGear) : fmt::format("x{}~{}", minGear, maxGear);
}

} // namespace Shop
