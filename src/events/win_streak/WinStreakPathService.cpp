#include "events/win_streak/WinStreakPathService.h"

#include "app/shell/sequencing/TaskQueue.h"
#include "backend/library/session/Session.h"
#include "content/liveops/LiveEventClock.h"
#include "core/save/SaveManager.h"
#include "events/win_streak/IWinStreakPathScreens.h"
#include "events/win_streak/WinStreakPathSave.h"
#include "progression/road/RewardPathSave.h"
#include "progression/round_end/RoundEndDatabase.h"
#include "progression/round_end/RoundEndSequenceManager.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/granting/RewardUtility.h"

namespace Events::WinStreakPath {
namespace {

using Content::LiveOps::ActivationType;

/// Where the rewards of a completed or cashed-out round come from.
const std::string RoundPlacement = "win_streak_path";
constexpr std::string_view What = "win streak event";

/// The button counts the win up, and the queue lets it be seen before what comes next.
Task<> HighlightButton(Ref<IWinStreakPathScreens> screens, std::string eventId) {
    if (screens)
        co_await screens->PlayIncrease(eventId);
    co_await Wait::Seconds(2);
}

} // namespace

std::chrono::seconds WinStreakPathService::EventInfo::TimeLeft() const {
    return ActivationType == ActivationType::Ongoing ? Content::LiveOps::GetTimeUntil(EndDateSec())
                                                     : std::chrono::seconds{0};
}

void WinStreakPathService::OnReady() {
    _save = Make<WinStreakPathSave>();
    _saveManager->TryLoad(_save.GetRef(), WinStreakPathSave::SaveId);
    _projectInfo->ContextChanged.Subscribe(this, [this] { OnContextChanged(); });
    // The calendar may arrive while the menu is already up: it counts as entering it.
    OnContextChanged();
}

void WinStreakPathService::OnContextChanged() {
    const std::optional<App::ContextType> context = _projectInfo->ContextType;
    const bool entersMenu = context == App::ContextType::Main && _context != App::ContextType::Main;
    _context = context;
    if (!entersMenu)
        return;
    if (_postRoundEnd)
        _postRoundEnd->Queue(this, [this] { return RefreshExpiredAndNew(); });
    if (_roundEndSequence && _roundEndDatabase && _roundEndDatabase->WinStreakRoundEnd)
        _roundEndSequence->Register(_roundEndDatabase->WinStreakRoundEnd->Uid, Ref<Main::IRoundEnd>{this});
}

bool WinStreakPathService::LeaveOut(const Content::LiveOps::EventData& calendarEvent, ActivationType activation) {
    // An expired event that cannot be played has nothing to end: it is not handed over again.
    if (activation == ActivationType::Expired)
        EraseSnapshot(calendarEvent);
    return false;
}

bool WinStreakPathService::RegisterEvent(const Content::LiveOps::EventData& calendarEvent, ActivationType activation,
                                         const std::string& settingsId) {
    if (FindEvent(calendarEvent.id))
        return true;
    // Its save comes once everything it injects is there, which a game without the trophy road never has.
    if (!_save) {
        StayOff(What, calendarEvent, "the path has nothing to keep its records in");
        return false;
    }
    // The record keeps the settings that the event first named, whatever the calendar says later.
    const EventSave* record = _save->GetEventSave(calendarEvent.id);
    const std::string& recordSettingsId = record ? record->SettingsId : settingsId;
    const WinStreakPathSettingsData* settings = _database->GetSettingsById(recordSettingsId);
    if (!settings) {
        StayOff(What, calendarEvent, fmt::format("Could not find win streak settings with id {}", recordSettingsId));
        return LeaveOut(calendarEvent, activation);
    }
    EventContentData content = settings->EventContentData;
    if (const std::string problem = TidyContent(content); !problem.empty()) {
        StayOff(What, calendarEvent, fmt::format("its settings '{}' cannot be played, {}", recordSettingsId, problem));
        return LeaveOut(calendarEvent, activation);
    }
    if (!record)
        _save->CreateEventSave(calendarEvent.id, recordSettingsId);
    Owned<EventInfo> info = Make<EventInfo>();
    info->EventData = calendarEvent;
    info->ActivationType = activation;
    info->EventContent = std::move(content);
    const Ref<EventInfo> registered = info.GetRef();
    _events.push_back(std::move(info));
    if (activation == ActivationType::Expired)
        return true;
    _save->CompleteCountChanged.Subscribe(registered, [this, registered](const std::string& eventId) {
        if (eventId != registered->EventId() || !IsEventComplete(*registered))
            return;
        _save->SetIsOnboarded();
        if (const Ref<IWinStreakPathScreens> screens = _screens)
            screens->HideEventButton(eventId);
    });
    RunTimer(registered).Forget();
    return true;
}

WinStreakPathService::EventInfo* WinStreakPathService::FindEvent(std::string_view eventId) const {
    for (const Owned<EventInfo>& info : _events)
        if (info->EventId() == eventId)
            return info.Get();
    return nullptr;
}

const WinStreakPathService::EventInfo* WinStreakPathService::GetEventInfo(std::string_view eventId) const {
    return FindEvent(eventId);
}

const WinStreakPathService::EventInfo* WinStreakPathService::GetActiveEvent() const {
    for (const Owned<EventInfo>& info : _events)
        if (info->ActivationType == ActivationType::Ongoing)
            return info.Get();
    return nullptr;
}

const RoundData* WinStreakPathService::GetRoundAt(const EventInfo& info) const {
    const EventSave* record = _save->GetEventSave(info.EventId());
    if (!record)
        return nullptr;
    const EventContentData& content = info.EventContent;
    const bool onboarded = _save->IsOnboarded();
    if (record->CompleteCount == 0 && !onboarded && !content.onboardingRound.tiers.empty())
        return &content.onboardingRound;
    // The onboarding round is played first, in the player's first event only, when there is one.
    const int skipped = !onboarded && !content.onboardingRound.tiers.empty() ? 1 : 0;
    const auto index = static_cast<std::size_t>(std::max(0, record->CompleteCount - skipped));
    const std::size_t count = content.rounds.size();
    switch (content.roundMode) {
    case RoundMode::End: return index < count ? &content.rounds[index] : nullptr;
    case RoundMode::Loop: return count ? &content.rounds[index % count] : nullptr;
    case RoundMode::RepeatLast: return count ? &content.rounds[std::min(index, count - 1)] : nullptr;
    }
    throw std::out_of_range{fmt::format("The win streak event '{}' has an unknown round mode", info.EventId())};
}

bool WinStreakPathService::IsEventComplete(const EventInfo& info) const {
    return info.EventContent.roundMode == RoundMode::End && !GetRoundAt(info);
}

const NodeData* WinStreakPathService::GetCurrentNode(const EventInfo& info, const EventSave& record) const {
    const RoundData* round = GetRoundAt(info);
    if (!round || record.TierIndex < 0 || static_cast<std::size_t>(record.TierIndex) >= round->tiers.size() ||
        static_cast<std::size_t>(record.TierIndex) >= record.NodeIndexes.size())
        return nullptr;
    const std::vector<NodeData>& nodes = round->tiers[record.TierIndex].nodes;
    const int nodeIndex = record.NodeIndexes[record.TierIndex];
    return nodeIndex >= 0 && static_cast<std::size_t>(nodeIndex) < nodes.size() ? &nodes[nodeIndex] : nullptr;
}

void WinStreakPathService::RecordResult(const App::MatchOutcome& outcome) {
    // A challenge's match counts for its challenge alone.
    if (outcome.Trigger != App::GameModeTrigger::Campaign)
        return;
    for (const Owned<EventInfo>& info : _events) {
        const EventSave* record = _save->GetEventSave(info->EventId());
        // A match that ends after the event has is not counted: the event is over, whatever the countdown showed.
        if (record && record->IsUnlocked && info->IsRunning())
            _save->SetPendingResult(outcome.Result, info->EventId());
    }
}

Task<> WinStreakPathService::Run(App::MatchOutcome) {
    // A copy: applying a result may register or end events.
    std::vector<Ref<EventInfo>> events;
    for (const Owned<EventInfo>& info : _events)
        events.push_back(info.GetRef());
    for (const Ref<EventInfo>& info : events)
        if (info)
            co_await ApplyResult(info);
}

Task<> WinStreakPathService::ApplyResult(Ref<EventInfo> info) {
    const std::string eventId = info->EventId();
    const EventSave* record = _save->GetEventSave(eventId);
    if (!record || !record->IsUnlocked || !info->IsRunning())
        co_return;
    if (IsEventComplete(*info)) {
        _save->SetIsOnboarded();
        co_return;
    }
    const Ref<IWinStreakPathScreens> screens = _screens;
    if (screens)
        screens->ShowEventButton(eventId);
    if (!record->PendingResult)
        co_return;
    if (*record->PendingResult == App::GameResult::Lose && record->WinCount == 0) {
        _save->ClearPendingResult(eventId);
        co_return;
    }
    const NodeData* node = GetCurrentNode(*info, *record);
    const bool stepsQuietly =
        *record->PendingResult == App::GameResult::Win && node && record->WinCount + 1 < node->winCount;
    if (stepsQuietly) {
        QueueButtonHighlight(eventId);
        _save->IncrementWinCount(eventId);
        _save->ClearPendingResult(eventId);
        _save->SetDirty(true, eventId);
        co_return;
    }
    // A win that reaches a node, or a lost streak: the path's screen plays it and uses the result.
    _save->SetDirty(false, eventId);
    co_await ShowResult(info);
}

Task<> WinStreakPathService::ShowResult(Ref<EventInfo> info) {
    const std::string eventId = info->EventId();
    if (const Ref<IWinStreakPathScreens> screens = _screens)
        co_await screens->ShowPath(eventId, false);
    // Ran out while the player was on the path: what was collected is offered now, not only at the next start.
    if (info && !info->IsRunning())
        CloseEnded(info).Forget();
}

void WinStreakPathService::QueueButtonHighlight(const std::string& eventId) {
    if (!_postRoundEnd)
        return;
    _postRoundEnd->Queue(this, [this, eventId] { return HighlightButton(_screens, eventId); });
}

Task<> WinStreakPathService::TryShowExpiredEvent(Ref<EventInfo> info) {
    const EventSave* record = _save->GetEventSave(info->EventId());
    if (!record || IsEventComplete(*info) || GetRewardsUpUntilWinCount(info->EventId(), record->WinCount).empty())
        co_return;
    if (const Ref<IWinStreakPathScreens> screens = _screens)
        co_await screens->ShowExpired(info->EventId());
}

Task<> WinStreakPathService::RefreshExpiredAndNew() {
    // Copies: the screens opened on the way may register or end events. An ongoing one that the clock has passed
    // while the game ran is over as surely as one that the calendar calls expired.
    std::vector<Ref<EventInfo>> ended;
    for (std::size_t i = _events.size(); i-- > 0;)
        if (!_events[i]->IsRunning())
            ended.push_back(_events[i].GetRef());
    for (const Ref<EventInfo>& info : ended)
        co_await CloseEnded(info);
    std::vector<Ref<EventInfo>> remaining;
    for (const Owned<EventInfo>& info : _events)
        remaining.push_back(info.GetRef());
    for (const Ref<EventInfo>& info : remaining) {
        // An event played through has taken its button away for good.
        if (!info || info->EventContent.minimumTrophyCount > _rewardPathSave->GetLastHighestTrophies() ||
            IsEventComplete(*info))
            continue;
        const Ref<IWinStreakPathScreens> screens = _screens;
        if (screens)
            screens->ShowEventButton(info->EventId());
        const EventSave* record = _save->GetEventSave(info->EventId());
        // A result that no round end has used: the game stopped between the match's end and the streak's step.
        if (record && record->IsUnlocked && record->PendingResult) {
            co_await ApplyResult(info);
            continue;
        }
        if (!record || record->IsUnlocked)
            continue;
        _save->SetIsUnlocked(info->EventId());
        if (screens)
            co_await screens->ShowPath(info->EventId(), true);
    }
}

void WinStreakPathService::EndExpired(const EventInfo& info) {
    const EventSave* record = _save->GetEventSave(info.EventId());
    if (record && !IsEventComplete(info) && !GetRewardsUpUntilWinCount(info.EventId(), record->WinCount).empty()) {
        // The pot is the player's until it has been taken or refused: the record and the snapshot stay, and the
        // event comes back expired with the next start.
        Log::Info("The win streak event '{}' has expired with a pot to offer", info.EventId());
        return;
    }
    _save->SetIsOnboarded();
    _save->ResetEvent(info.EventId());
    EraseSnapshot(info.EventData);
}

void WinStreakPathService::AppendNodeRewards(const NodeData& node, const EventSave& record,
                                             std::vector<Rewards::RawRewardData>& destination) const {
    destination.insert(destination.end(), node.rewards.begin(), node.rewards.end());
    for (const Rewards::DynamicRawRewardData& recipe : node.dynamicRewards)
        if (const auto resolved = _rewardUtility->GetRawFromDynamic(recipe, record.TourIndex, record.Seed))
            destination.push_back(*resolved);
}

std::vector<Rewards::RawRewardData> WinStreakPathService::GetRewardsUpUntilWinCount(std::string_view eventId,
                                                                                    int winCount) const {
    std::vector<Rewards::RawRewardData> rewards;
    const EventInfo* info = FindEvent(eventId);
    const EventSave* record = _save->GetEventSave(eventId);
    const RoundData* round = info ? GetRoundAt(*info) : nullptr;
    if (!round || !record)
        return rewards;
    for (std::size_t tier = 0; tier < record->NodeIndexes.size() && tier < round->tiers.size(); ++tier) {
        const std::vector<NodeData>& nodes = round->tiers[tier].nodes;
        const int nodeIndex = record->NodeIndexes[tier];
        if (nodeIndex < 0 || static_cast<std::size_t>(nodeIndex) >= nodes.size())
            continue;
        if (winCount >= nodes[nodeIndex].winCount)
            AppendNodeRewards(nodes[nodeIndex], *record, rewards);
    }
    return rewards;
}

std::vector<Rewards::RawRewardData> WinStreakPathService::GetRewardAtNode(std::string_view eventId, int tierIndex,
                                                                          int nodeIndex) const {
    std::vector<Rewards::RawRewardData> rewards;
    const EventInfo* info = FindEvent(eventId);
    const EventSave* record = _save->GetEventSave(eventId);
    const RoundData* round = info ? GetRoundAt(*info) : nullptr;
    if (!round || !record || tierIndex < 0 || static_cast<std::size_t>(tierIndex) >= round->tiers.size())
        return rewards;
    const std::vector<NodeData>& nodes = round->tiers[tierIndex].nodes;
    if (nodeIndex >= 0 && static_cast<std::size_t>(nodeIndex) < nodes.size())
        AppendNodeRewards(nodes[nodeIndex], *record, rewards);
    return rewards;
}

WinStreakPathService::GrantedPot WinStreakPathService::Grant(std::vector<Rewards::RawRewardData> rewards,
                                                             const std::string& placement) {
    GrantedPot pot;
    pot.rewards = std::move(rewards);
    for (const Rewards::RawRewardData& reward : pot.rewards) {
        RewardInfos granted = _rewardProcessor->ProcessRewardData(&reward, placement);
        if (reward.type == App::RewardNode::ChestRewardType)
            pot.chests.emplace_back(reward, std::move(granted));
    }
    return pot;
}

WinStreakPathService::GrantedPot WinStreakPathService::TakePot(std::string_view eventId, const std::string& placement) {
    const EventSave* record = _save->GetEventSave(eventId);
    if (!record)
        return {};
    GrantedPot pot = Grant(GetRewardsUpUntilWinCount(eventId, record->WinCount), placement);
    RefusePot(eventId);
    return pot;
}

WinStreakPathService::GrantedPot WinStreakPathService::CompleteRound(std::string_view eventId) {
    const EventSave* record = _save->GetEventSave(eventId);
    if (!record)
        return {};
    GrantedPot pot = Grant(GetRewardsUpUntilWinCount(eventId, record->WinCount + 1), RoundPlacement);
    _save->Complete(eventId);
    _saveManager->Flush();
    return pot;
}

void WinStreakPathService::RefusePot(std::string_view eventId) {
    if (!_save->GetEventSave(eventId))
        return;
    _save->SetIsOnboarded();
    _save->ResetEvent(eventId);
    _saveManager->Flush();
}

Task<> WinStreakPathService::RunTimer(Ref<EventInfo> info) {
    while (info->TimeLeft().count() > 0) {
        info->TimeChanged.Raise();
        co_await Wait::Seconds(1);
        if (!info)
            co_return;
    }
    info->TimeChanged.Raise();
    // On the landing, at once: its button must not lead to a path that can no longer be played.
    if (_postRoundEnd)
        _postRoundEnd->Queue(this, [this, info] { return CloseEnded(info); });
}

Task<> WinStreakPathService::CloseEnded(Ref<EventInfo> info) {
    // The countdown's end, the landing and a tap may all ask at once: the pot is offered once.
    if (!info || info->IsRunning() || std::exchange(info->IsClosing, true))
        co_return;
    if (const Ref<IWinStreakPathScreens> screens = _screens)
        screens->HideEventButton(info->EventId());
    // Ended while still registered: its pot is worked out from its content.
    co_await TryShowExpiredEvent(info);
    if (!info)
        co_return;
    EndExpired(*info);
    std::erase_if(_events, [&](const Owned<EventInfo>& entry) { return entry.Get() == info.Get(); });
}

Task<> WinStreakPathService::CloseIfEnded(std::string eventId) {
    if (EventInfo* info = FindEvent(eventId))
        co_await CloseEnded(Ref<EventInfo>{info});
}

} // namespace Events::WinStreakPath
