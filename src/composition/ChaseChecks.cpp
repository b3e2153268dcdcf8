/*
 * Looks for cosmetics that a lucky spin pack is played for and that some other place hands out.
 * ListGifts first gathers a flat list of Gift records from the road, the challenge paths, the
 * fallback groups and the calendar; CheckChase then compares each pack's chase with that list.
 * Both sides hold pointers to cosmetic assets, so a match is a matter of address and not of id.
 * Calendar runs that cannot be read are skipped without a report.
 */
#include "composition/ChaseChecks.h"

#include "app/configs/RewardNode.h"
#include "app/configs/ShopConfigs.h"
#include "challenges/ChallengeData.h"
#include "challenges/TimedChallengeService.h"
#include "combat/gear/GearData.h"
#include "composition/CosmeticGivers.h"
#include "engine/assets/TableCheck.h"
#include "events/season_pass/SeasonPassEventConfig.h"
#include "framework/configs/ConfigInstaller.h"
#include "progression/road/RewardPathData.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/fallback/FallbackRewardData.h"
#include "standins/backend/store/Content.h"

namespace Composition {
namespace {

using CosmeticGivers::CosmeticData;
using Standins::Backend::CalendarEntry;

constexpr std::string_view SeasonPassTemplate = "season_pass";
constexpr std::string_view TimedChallengesTemplate = "timed_challenges";

/// One place that hands a cosmetic over whole.
struct Gift {
    // Not owned: it points at the asset, and its address is what CheckChase compares. The list
    // functions add a record only once they have found a cosmetic, so it is not null.
    const CosmeticData* cosmetic;
    // The file that the problem is reported against. It travels with the record because the report
    // is made long after the source was walked.
    std::string file;
    std::string where;
    // Only the shards of a fallback group replace this wording.
    std::string_view how = "given whole";
};

void ListRoadGifts(std::vector<Gift>& gifts) {
    const Progression::RewardPathData* road = Assets::Get<Progression::RewardPathDatabase>().DefaultPath;
    if (!road)
        return;
    for (const Progression::RewardPathEntry& step : road->Rewards) {
        if (const CosmeticData* cosmetic = CosmeticGivers::FindWholeCosmetic(step.Reward.get()))
            gifts.push_back({cosmetic, fmt::format("data/progress/roads/{}.json", road->RewardPathId),
                             fmt::format("the road's step at {} trophies", step.TrophyThreshold)});
    }
}

// Serves both challenge databases; the kind only goes into the message, and the file named is the
// same for both.
void ListChallengeGifts(std::vector<Gift>& gifts, const Challenges::ChallengesDatabase& challenges,
                        std::string_view kind) {
    for (const Challenges::ChallengeData* challenge : challenges.ChallengesList) {
        for (const CosmeticData* cosmetic : CosmeticGivers::ListWholeCosmetics(challenge->challengePath))
            gifts.push_back({cosmetic, "data/challenges/challenges.json",
                             fmt::format("the path of the {} challenge '{}'", kind, challenge->ChallengeId)});
    }
}

/// A cosmetic that the player has already gives way to the first of its fallback group that they lack. Fragments
/// count too: every owned costume's shards that give way add up, so a chase among them is handed out piece by piece.
void ListStandInGifts(std::vector<Gift>& gifts) {
    const auto& cosmetics = Assets::Get<CustomizationSystem::CustomizationDatabase>();
    for (const Rewards::FallbackRewardData& kind : Assets::Get<Rewards::FallbackRewardDatabase>().Rewards) {
        for (const Rewards::FallbackRewardData::RewardGroup& group : kind.Rewards) {
            const bool shards = kind.RewardType == LuckySpinRewardType::CostumeFragment;
            for (const std::string& id : group.Candidates) {
                // Fragment groups name costumes by their ids, so the lookup asks for the costume
                // kind instead of the fragment kind. An id that finds nothing is passed over.
                const CosmeticData* cosmetic =
                    cosmetics.GetCosmetic(shards ? LuckySpinRewardType::Costume : kind.RewardType, id);
                if (cosmetic)
                    gifts.push_back({cosmetic, "data/cosmetics/fallback_rewards.json",
                                     fmt::format("a stand-in of the {} {} fallback group", EnumName(group.Rarity),
                                                 EnumName(kind.RewardType)),
                                     shards ? "given in shards" : "given whole"});
            }
        }
    }
}

/// A season that does not read is another rule's to refuse.
void ListSeasonGifts(std::vector<Gift>& gifts, const CalendarEntry& entry) {
    const Events::SeasonPass::SeasonPassRewardCatalogue catalogue{
        Assets::Get<Combat::GearDatabase>(), Assets::Get<Rewards::ChestDatabase>(),
        Assets::Get<CustomizationSystem::CustomizationDatabase>()};
    const std::string file = fmt::format("backend/calendar/{}.json", entry.id);
    for (std::size_t run = 0; run < entry.configs.size(); ++run) {
        Events::SeasonPass::SeasonPassConfig season;
        try {
            // Whatever standard exception the parse throws skips this run alone; the other runs of
            // the entry still add their gifts.
            season = Events::SeasonPass::SeasonPassEventConfig::ParseConfig(entry.configs[run], catalogue, entry.id);
        } catch (const std::exception&) {
            continue;
        }
        for (std::size_t level = 0; level < season.seasonPassData.size(); ++level) {
            const Events::SeasonPass::SeasonPassData& rewards = season.seasonPassData[level];
            // The two rewards of a level are looked at separately, so one level can add two gifts,
            // and the message says which of them it was. Index 0 is reported as level 1.
            if (const CosmeticData* cosmetic = CosmeticGivers::FindWholeCosmetic(rewards.reward))
                gifts.push_back(
                    {cosmetic, file, fmt::format("the free reward of level {} of run {}", level + 1, run + 1)});
            if (const CosmeticData* cosmetic = CosmeticGivers::FindWholeCosmetic(rewards.premiumReward))
                gifts.push_back(
                    {cosmetic, file, fmt::format("the premium reward of level {} of run {}", level + 1, run + 1)});
        }
    }
}

/// A run that does not read is the calendar check's to refuse.
void ListTimedGifts(std::vector<Gift>& gifts, const CalendarEntry& entry) {
    const std::string file = fmt::format("backend/calendar/{}.json", entry.id);
    for (std::size_t run = 0; run < entry.configs.size(); ++run) {
        Challenges::TimedEventContentData content;
        try {
            content = FromJson<Challenges::TimedEventContentData>(entry.configs[run]);
        } catch (const DataError&) {
            continue;
        }
        // A run without a path of its own adds nothing here. It plays the challenge's authored
        // path, which ListGifts has already covered through the timed challenge database.
        for (const App::RewardNode& prize : content.challengePath.value_or(std::vector<App::RewardNode>{})) {
            if (const CosmeticData* cosmetic = CosmeticGivers::FindWholeCosmetic(prize))
                gifts.push_back({cosmetic, file, fmt::format("the prize path of run {}", run + 1)});
        }
    }
}

// The order of the calls is the order in which the problems of one cosmetic are reported. The
// authored tables come first and do not depend on the entries, so they are checked even when the
// span is empty.
std::vector<Gift> ListGifts(std::span<const CalendarEntry> entries) {
    std::vector<Gift> gifts;
    ListRoadGifts(gifts);
    ListChallengeGifts(gifts, Assets::Get<Challenges::PermanentChallengesDatabase>(), "permanent");
    ListChallengeGifts(gifts, Assets::Get<Challenges::TimedChallengeSettingsData>(), "timed");
    ListStandInGifts(gifts);
    for (const CalendarEntry& entry : entries) {
        if (entry.templateId == SeasonPassTemplate)
            ListSeasonGifts(gifts, entry);
        else if (entry.templateId == TimedChallengesTemplate)
            ListTimedGifts(gifts, entry);
    }
    return gifts;
}

} // namespace

void CheckChase(std::vector<std::string>& problems, std::span<const App::LuckySpinPack> packs,
                std::span<const CalendarEntry> entries) {
    // Gathered once ahead of the loops, since no gift depends on a pack.
    const std::vector<Gift> gifts = ListGifts(entries);
    for (const App::LuckySpinPack& pack : packs) {
        for (const CosmeticData* chase : CosmeticGivers::ListChase(pack)) {
            for (const Gift& gift : gifts) {
                const TableCheck check{problems, gift.file};
                // Each match is a problem of its own: a cosmetic that two packs are played for and
                // three places give away is reported six times, so that each place to change is
                // named.
                check.Require(gift.cosmetic != chase, "'{}', which the lucky spin pack '{}' is played for, is {} as {}",
                              chase->Id, pack.id, gift.how, gift.where);
            }
        }
    }
}

void CheckChaseTables(std::vector<std::string>& problems) {
    const auto& shop = VornGames::Framework::Configs::ConfigInstaller::GetDefaults<App::ShopConfigs>();
    // The packs are the shop's default ones, and the calendar is the one installed with the local
    // backend.
    CheckChase(problems, shop.luckySpinPacks.luckySpinPacks,
               Standins::Backend::Content::LoadInstalled().calendarEntries);
}

} // namespace Composition
