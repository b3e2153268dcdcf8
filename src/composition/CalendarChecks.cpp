/*
 * Holds calendar entries to the shop's prices and to the trophy road. CheckCalendarEntries picks a
 * check by the entry's template and passes over entries of other templates. Each check walks the
 * runs of its entry and reports through a TableCheck that carries the shared problem list and the
 * entry's file, so a fault in one run does not keep the next from being checked. Messages count
 * runs from 1, while the code counts them from 0.
 */
#include "composition/CalendarChecks.h"

#include "app/configs/RewardNode.h"
#include "app/configs/ShopConfigs.h"
#include "app/economy/CurrencyDatabase.h"
#include "backend/calendar/ILiveOpsCalendarProvider.h"
#include "challenges/ChallengeData.h"
#include "challenges/TimedChallengeService.h"
#include "combat/gear/GearData.h"
#include "composition/CosmeticGivers.h"
#include "engine/assets/TableCheck.h"
#include "framework/configs/ConfigInstaller.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/catalogue/DailyOffer.h"
#include "shop/catalogue/DailyOfferParser.h"
#include "shop/packs/ShopPrices.h"
#include "standins/backend/store/Content.h"

namespace Composition {
namespace {

using Standins::Backend::CalendarEntry;

constexpr std::string_view DailyOffersTemplate = "daily_offers";
constexpr std::string_view TimedChallengesTemplate = "timed_challenges";

std::string GetFile(const CalendarEntry& entry) {
    return fmt::format("backend/calendar/{}.json", entry.id);
}

// Shards are traced to their costume, so an offer of fragments is held to the same ownership rules
// as one of the whole costume. Other kinds of offer give null and are checked for price alone.
const CustomizationSystem::CostumeData* FindOfferedCostume(const Shop::DailyOffer& offer) {
    if (offer.RewardType == Shop::RewardType::Costume || offer.RewardType == Shop::RewardType::CostumeFragment)
        return Assets::Get<CustomizationSystem::CustomizationDatabase>().GetCostume(offer.Id);
    return nullptr;
}

/// Offers are shown to every player whatever their trophies: a cosmetic that every player owns from some trophies on
/// would be sold to those who have yet to reach them, and shown as sold out to everyone else.
void CheckOffer(const TableCheck& check, const Shop::DailyOffer& offer, std::size_t run) {
    const auto& config = VornGames::Framework::Configs::ConfigInstaller::GetDefaults<App::ShopConfigs>();
    const std::optional<float> price =
        Shop::ShopPrices::GetOfferGemPrice(offer, config, Assets::Get<App::CurrencyDatabase>());
    const std::optional<float> shopPrice =
        Shop::ShopPrices::GetShopGemPrice(offer, config, Assets::Get<CustomizationSystem::CustomizationDatabase>());
    // The rule applies only where both prices are known, and equal prices pass: 100 against 100 is
    // fine, 101 against 100 is reported. The message's arguments are evaluated even when the rule
    // holds, so they need value_or.
    check.Require(!price || !shopPrice || *price <= *shopPrice,
                  "the offer \"{}\" of run {} costs {:.0f} gems' worth, and the shop sells the same for {:.0f}",
                  offer.Label, run + 1, price.value_or(0), shopPrice.value_or(0));
    if (const CustomizationSystem::CostumeData* costume = FindOfferedCostume(offer)) {
        // A threshold of whatever height is a fault here, unlike for timed prizes, since an offer
        // has no trophy requirement to compare it with.
        const std::optional<int> owned = CosmeticGivers::FindOwnedByEveryoneFrom(*costume);
        check.Require(!owned, "the offer \"{}\" of run {} sells '{}', and {}", offer.Label, run + 1, costume->Id,
                      CosmeticGivers::DescribeOwnership(owned.value_or(0)));
        // Whoever bought it would find the road's shards of it worth nothing.
        const std::optional<int> shardsOnRoad = CosmeticGivers::FindShardsOnRoad(*costume);
        check.Require(!shardsOnRoad,
                      "the offer \"{}\" of run {} sells '{}', whose shards the road gives from {} trophies",
                      offer.Label, run + 1, costume->Id, shardsOnRoad.value_or(0));
    }
}

void CheckOffers(const TableCheck& check, const CalendarEntry& entry) {
    const Shop::DailyOfferParser parser{Assets::Get<App::CurrencyDatabase>(), Assets::Get<Combat::GearDatabase>(),
                                        Assets::Get<Rewards::ChestDatabase>(),
                                        Assets::Get<CustomizationSystem::CustomizationDatabase>()};
    for (std::size_t run = 0; run < entry.configs.size(); ++run) {
        // The event id takes the run's index from 0, so run 1 of an entry "x" becomes "x_0".
        const VornGames::Framework::VornHalyx::EventData event{
            .id = fmt::format("{}_{}", entry.id, run), .templateId = entry.templateId, .config = entry.configs[run]};
        Shop::DailyOfferEvent parsed = Shop::DailyOfferEvent::Parse(event);
        // An offer that the shop would leave out is as much a fault of the calendar as one priced wrong.
        std::vector<std::string> leftOut = parsed.leftOut;
        for (const Shop::DailyOffer& offer : parser.Parse(parsed, leftOut))
            CheckOffer(check, offer, run);
        // This has to follow the loop above: the list begins with what the event's own parse left
        // out, and the offer parser is handed it to add to.
        for (const std::string& line : leftOut)
            check.Require(false, "run {}: {}", run + 1, line);
    }
}

/// The whole cosmetics that a run's path offers: the calendar's own path, or else the challenge's authored one.
std::vector<const CustomizationSystem::CosmeticData*> ListPrizes(const Challenges::TimedEventContentData& content,
                                                                 const Challenges::ChallengeData* challenge) {
    // A path that is present but empty still counts as the calendar's own: it yields no prizes,
    // and the challenge's path is not used instead.
    if (!content.challengePath)
        return challenge ? CosmeticGivers::ListWholeCosmetics(challenge->challengePath)
                         : std::vector<const CustomizationSystem::CosmeticData*>{};
    std::vector<const CustomizationSystem::CosmeticData*> prizes;
    for (const App::RewardNode& prize : *content.challengePath) {
        if (const CustomizationSystem::CosmeticData* cosmetic = CosmeticGivers::FindWholeCosmetic(prize))
            prizes.push_back(cosmetic);
    }
    return prizes;
}

void CheckTimedPrizes(const TableCheck& check, const CalendarEntry& entry) {
    for (std::size_t run = 0; run < entry.configs.size(); ++run) {
        Challenges::TimedEventContentData content;
        try {
            // A run that fails to read is reported and skipped, since its half-read content would
            // only lead to misleading messages.
            content = FromJson<Challenges::TimedEventContentData>(entry.configs[run]);
        } catch (const DataError& error) {
            check.Require(false, "run {} does not read: {}", run + 1, error.what());
            continue;
        }
        // An unknown id gives null. That is reported, but the run is still checked, so the code
        // below has to cope without a challenge.
        const Challenges::ChallengeData* challenge =
            Assets::Get<Challenges::TimedChallengeSettingsData>().FindById(content.challengeId);
        check.Require(challenge, "run {} names the challenge '{}', which is not a timed one", run + 1,
                      content.challengeId);
        // A negative requirement means that the run sets none, while 0 is a real one. With -1 and
        // a challenge threshold of 300 the result is 300; with 0 it stays 0; with -1 and no
        // challenge it is 0.
        const int trophies = content.trophyRequired >= 0 ? content.trophyRequired
                             : challenge                 ? challenge->TrophyThreshold()
                                                         : 0;
        for (const CustomizationSystem::CosmeticData* prize : ListPrizes(content, challenge)) {
            const std::optional<int> owned = CosmeticGivers::FindOwnedByEveryoneFrom(*prize);
            // The comparison is strict because a player who may just enter owns what the road
            // gives at that very count. With entry at 500, a prize that the road gives at 500 is
            // reported and one at 501 passes. A starting cosmetic counts as 0 and fails even where
            // entry is at 0.
            check.Require(!owned || *owned > trophies,
                          "'{}' of run {} is a prize that every player owns by {} trophies: {}", prize->Id, run + 1,
                          trophies, CosmeticGivers::DescribeOwnership(owned.value_or(0)));
        }
    }
}

} // namespace

void CheckCalendarEntries(std::vector<std::string>& problems, std::span<const CalendarEntry> entries) {
    for (const CalendarEntry& entry : entries) {
        const TableCheck check{problems, GetFile(entry)};
        if (entry.templateId == DailyOffersTemplate)
            CheckOffers(check, entry);
        else if (entry.templateId == TimedChallengesTemplate)
            CheckTimedPrizes(check, entry);
    }
}

void CheckCalendarTables(std::vector<std::string>& problems) {
    // The entries are used up within this one statement, so the span does not outlive the loaded
    // content even if that is a temporary.
    CheckCalendarEntries(problems, Standins::Backend::Content::LoadInstalled().calendarEntries);
}

} // namespace Composition
