/*
 * Plays the result of one match into the active win-streak event, then decides whether to go on or
 * take the pot. AfterMatch goes through a chain of checks on the service, the event, the unlock
 * and the round before it changes progress, and returns no news when one fails. Progress lives in
 * the event's save record as a tier, the node chosen on each tier and a win count. A round ends by
 * a reset after a loss or through FinishRound, and StartRound follows both.
 */
#include "StreakPath.h"

#include "app/configs/ShopConfigs.h"
#include "app/features/IRoadUnlocks.h"
#include "events/win_streak/WinStreakPathRoute.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/WinStreakPathService.h"
#include "progression/road/RewardPathSave.h"

#include <cmath>

namespace Balance {

using namespace Events::WinStreakPath;

std::vector<std::string> StreakPath::AfterMatch(bool won, float winChance) {
    // The menu's scene runs the events.
    _service = InjectionContainer::GetInjector().Get<WinStreakPathService>();
    if (!_service)
        return {};
    const WinStreakPathService::EventInfo* info = _service->GetActiveEvent();
    if (!info || _service->IsEventComplete(*info))
        return {};
    const std::string eventId = info->EventId();
    // The match that unlocks the event does not count towards it: TryUnlock starts the round but
    // still returns false.
    if (!TryUnlock(eventId, info->EventContent.minimumTrophyCount))
        return {};
    WinStreakPathSave& save = *_service->GetSave();
    const EventSave* record = save.GetEventSave(eventId);
    const RoundData* round = _service->GetRoundAt(*info);
    if (!record || !round || !IsOnRound(*round, record->TierIndex, record->NodeIndexes))
        return {};
    if (!won) {
        // A loss before the first win changes nothing, so the round keeps its seed.
        if (record->WinCount > 0) {
            save.ResetEvent(eventId);
            StartRound(eventId);
        }
        return {};
    }
    const int tier = record->TierIndex;
    const int nodeIndex = record->NodeIndexes.at(tier);
    // Counts this match, which the save does not hold yet. The branches that stay in the round
    // store it with IncrementWinCount.
    const int wins = record->WinCount + 1;
    if (wins < round->tiers.at(tier).nodes.at(nodeIndex).winCount) {
        save.IncrementWinCount(eventId);
        return {};
    }
    // Has to come before the lookups on tier + 1, since at() throws past the last tier.
    if (IsPathEnd(*round, tier, nodeIndex))
        return FinishRound(eventId, "completed");
    // Without a fork the path stays on the node index chosen last.
    const int next = IsChoiceAfter(*round, tier) ? 0 : record->NodeIndexes.back();
    // A node's winCount is a total for the round, so the wins so far come off it: a node at 5
    // after 3 wins is 2 wins away.
    const int winsToGo = round->tiers.at(tier + 1).nodes.at(next).winCount - wins;
    const float pot = GetWorth(_service->GetRewardsUpUntilWinCount(eventId, wins));
    const float further = GetWorth(_service->GetRewardAtNode(eventId, tier + 1, next));
    // With a chance of 0.5, 2 wins to go, a pot of 40 and 100 more at the node, going on is worth
    // 0.25 * 140 = 35, so the player cashes out; with 140 more it is 45 and they play on. A tie
    // cashes out.
    if (std::pow(winChance, static_cast<float>(winsToGo)) * (pot + further) <= pot)
        return FinishRound(eventId, "cashed out");
    // NodeIndexes is read by tier, so the new tier's entry goes in along with the step to that
    // tier.
    save.AddNodeIndex(next, eventId);
    save.SetTierIndex(tier + 1, eventId);
    save.IncrementWinCount(eventId);
    return {};
}

bool StreakPath::TryUnlock(const std::string& eventId, int minimumTrophies) {
    WinStreakPathSave& save = *_service->GetSave();
    const EventSave* record = save.GetEventSave(eventId);
    if (!record)
        return false;
    if (record->IsUnlocked)
        return true;
    if (minimumTrophies <= _roadSave->GetLastHighestTrophies()) {
        save.SetIsUnlocked(eventId);
        StartRound(eventId);
    }
    return false;
}

std::vector<std::string> StreakPath::FinishRound(const std::string& eventId, std::string_view how) {
    const WinStreakPathService::GrantedPot pot = _service->CompleteRound(eventId);
    StartRound(eventId);
    // A round given up before its first pot brought nothing.
    if (pot.rewards.empty())
        return {};
    return {fmt::format("STREAK round {}: {} rewards", how, pot.rewards.size())};
}

float StreakPath::GetWorth(std::span<const Rewards::RawRewardData> rewards) const {
    const App::ShopConfigData& shop = _shopConfigs->GetData();
    const auto getChestPrice = [&](const std::string& chest) {
        const auto& packs = shop.chestPacks.chestPacks;
        // A chest that no pack sells counts as 0 gems.
        const auto pack = std::ranges::find(packs, chest, &App::ChestPack::chestId);
        return pack == packs.end() ? 0.0f : static_cast<float>(pack->gemPrice);
    };
    float worth = 0;
    for (const Rewards::RawRewardData& reward : rewards) {
        const auto amount = static_cast<float>(reward.amount);
        if (reward.type == App::RewardNode::ChestRewardType)
            worth += getChestPrice(reward.id) * amount;
        else if (reward.type == App::RewardNode::CurrencyRewardType && reward.id == "gem")
            worth += amount;
        else if (reward.type == App::RewardNode::CurrencyRewardType && reward.id == "gold")
            worth += amount / std::max(1.0f, shop.coinMultiplierAccordingToGem);
    }
    return worth;
}

void StreakPath::StartRound(const std::string& eventId) {
    WinStreakPathSave& save = *_service->GetSave();
    save.RegenerateSeed(eventId);
    save.SetTourIndex(_roadUnlocks->GetLastTourIndexUnlocked(), eventId);
}

} // namespace Balance
