#include "events/win_streak/DebugWinStreakPathOptions.h"

#include "engine/debug/DebugConsole.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "events/win_streak/WinStreakPathService.h"

namespace Events::WinStreakPath {

void DebugWinStreakPathOptions::OnReady() {
    DebugPage page{"Win Streak Path"};
    page.AddReadOnly("Path", [] { return DescribeActiveEvent(); });
    page.AddAction("Reset Path", [this] {
        WithActiveEvent([](WinStreakPathService& service, const std::string& eventId) {
            service.GetSave()->ResetEvent(eventId);
        }).Forget();
    });
    page.AddAction("Reach Final Reward", [this] { WithActiveEvent(&ReachFinalReward).Forget(); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugWinStreakPathOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

std::string DebugWinStreakPathOptions::DescribeActiveEvent() {
    const Ref<WinStreakPathService> service = InjectionContainer::GetInjector().Get<WinStreakPathService>();
    const WinStreakPathService::EventInfo* info = service ? service->GetActiveEvent() : nullptr;
    const EventSave* record = info ? service->GetSave()->GetEventSave(info->EventId()) : nullptr;
    if (!record)
        return "none";
    return fmt::format("{}: {}, round {}, {} wins, tier {}, pending {}", record->EventId,
                       record->IsUnlocked ? "unlocked" : "locked", record->CompleteCount + 1, record->WinCount,
                       record->TierIndex, record->PendingResult ? EnumName(*record->PendingResult) : "none");
}

Task<> DebugWinStreakPathOptions::WithActiveEvent(
    std::function<void(WinStreakPathService&, const std::string& eventId)> action) {
    co_await Wait::Until([] { return bool{InjectionContainer::GetInjector().Get<WinStreakPathService>()}; });
    const Ref<WinStreakPathService> service = InjectionContainer::GetInjector().Get<WinStreakPathService>();
    if (const WinStreakPathService::EventInfo* info = service ? service->GetActiveEvent() : nullptr)
        action(*service, info->EventId());
}

std::pair<std::vector<int>, int> DebugWinStreakPathOptions::FindPathToFinalReward(const RoundData& round) {
    if (round.tiers.empty())
        return {{}, 0};
    const std::vector<NodeData>& last = round.tiers.back().nodes;
    int target = 0;
    int wins = 0;
    for (std::size_t i = 0; i < last.size(); ++i)
        if (last[i].winCount > wins) {
            target = static_cast<int>(i);
            wins = last[i].winCount;
        }
    std::vector<int> path{target};
    for (std::size_t tier = round.tiers.size() - 1; tier >= 1; --tier) {
        const std::vector<NodeData>& nodes = round.tiers[tier].nodes;
        const int at = path.front();
        path.insert(path.begin(), at >= 0 && static_cast<std::size_t>(at) < nodes.size() ? nodes[at].parentIndex : 0);
    }
    return {path, wins};
}

void DebugWinStreakPathOptions::ReachFinalReward(WinStreakPathService& service, const std::string& eventId) {
    WinStreakPathSave& save = *service.GetSave();
    save.ResetEvent(eventId);
    const WinStreakPathService::EventInfo* info = service.GetEventInfo(eventId);
    const RoundData* round = info ? service.GetRoundAt(*info) : nullptr;
    if (!round)
        return;
    const auto [path, wins] = FindPathToFinalReward(*round);
    save.RegenerateSeed(eventId);
    for (std::size_t tier = 1; tier < path.size(); ++tier) {
        save.SetTierIndex(static_cast<int>(tier), eventId);
        save.AddNodeIndex(path[tier], eventId);
    }
    save.SetWinCount(std::max(0, wins - 1), eventId);
}

} // namespace Events::WinStreakPath
