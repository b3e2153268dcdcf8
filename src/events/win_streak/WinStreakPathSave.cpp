/*
 * Keeps one progress record per event in a vector and tells listeners about changes to it.
 * Operations look the record up by id and do nothing when it is missing. Listeners run in the
 * middle of some operations and may add records, which can move the vector's contents, so a record
 * pointer must not be used after an event has been raised. Starting a round over goes through
 * ResetEvent, whether for a new record, a completed round or a plain reset.
 */
#include "events/win_streak/WinStreakPathSave.h"

#include "engine/base/Clock.h"

namespace Events::WinStreakPath {

const EventSave* WinStreakPathSave::GetEventSave(std::string_view eventId) const {
    for (const EventSave& record : _save.Events)
        if (record.EventId == eventId)
            return &record;
    return nullptr;
}

EventSave* WinStreakPathSave::Find(std::string_view eventId) {
    // Casting const away is allowed because this method is not const, so the record it finds is
    // not const either.
    return const_cast<EventSave*>(std::as_const(*this).GetEventSave(eventId));
}

const EventSave& WinStreakPathSave::CreateEventSave(const std::string& eventId, const std::string& settingsId) {
    EventSave& record = _save.Events.emplace_back();
    record.EventId = eventId;
    record.SettingsId = settingsId;
    ResetEvent(eventId);
    // The id, not the reference taken before: a listener of the reset could have made another record.
    return *GetEventSave(eventId);
}

void WinStreakPathSave::ResetEvent(std::string_view eventId) {
    EventSave* record = Find(eventId);
    if (!record)
        return;
    SetWinCount(0, eventId);
    // Looked up again because SetWinCount has just raised events. Its listeners see a win count of
    // 0 while the tier and nodes are still the old ones; the OnChanged at the end comes once all
    // are reset.
    record = Find(eventId);
    record->TierIndex = 0;
    // One entry for tier 0, which keeps the list one longer than TierIndex.
    record->NodeIndexes = {0};
    record->PendingResult.reset();
    OnChanged.Raise();
}

void WinStreakPathSave::Complete(std::string_view eventId) {
    EventSave* record = Find(eventId);
    if (!record)
        return;
    // Counted before the reset, so listeners of the reset already see the new count.
    // CompleteCountChanged comes last, when the record stands at the start of its next round.
    ++record->CompleteCount;
    ResetEvent(eventId);
    CompleteCountChanged.Raise(std::string{eventId});
}

void WinStreakPathSave::SetWinCount(int value, std::string_view eventId) {
    EventSave* record = Find(eventId);
    if (!record)
        return;
    // Set and raised without comparing, so setting the same value still notifies listeners.
    record->WinCount = value;
    WinCountChanged.Raise(std::string{eventId});
    OnChanged.Raise();
}

void WinStreakPathSave::IncrementWinCount(std::string_view eventId) {
    if (const EventSave* record = GetEventSave(eventId))
        SetWinCount(record->WinCount + 1, eventId);
}

void WinStreakPathSave::SetTierIndex(int value, std::string_view eventId) {
    if (EventSave* record = Find(eventId))
        Change(record->TierIndex, value);
}

// Goes together with SetTierIndex, as neither does the other's part: stepping from tier 0 to node
// 1 of tier 1 takes a TierIndex of 1 and turns {0} into {0, 1}.
void WinStreakPathSave::AddNodeIndex(int value, std::string_view eventId) {
    if (EventSave* record = Find(eventId)) {
        record->NodeIndexes.push_back(value);
        OnChanged.Raise();
    }
}

void WinStreakPathSave::SetPendingResult(App::GameResult result, std::string_view eventId) {
    if (EventSave* record = Find(eventId))
        Change(record->PendingResult, result);
}

void WinStreakPathSave::ClearPendingResult(std::string_view eventId) {
    if (EventSave* record = Find(eventId))
        Change(record->PendingResult, std::nullopt);
}

void WinStreakPathSave::SetDirty(bool value, std::string_view eventId) {
    EventSave* record = Find(eventId);
    if (!record)
        return;
    record->IsDirty = value;
    DirtyChanged.Raise(std::string{eventId});
    OnChanged.Raise();
}

// One way only: nothing in this class locks an event again, and ResetEvent leaves the flag alone.
void WinStreakPathSave::SetIsUnlocked(std::string_view eventId) {
    if (EventSave* record = Find(eventId))
        Change(record->IsUnlocked, true);
}

void WinStreakPathSave::RegenerateSeed(std::string_view eventId) {
    EventSave* record = Find(eventId);
    if (!record)
        return;
    // The low half of the local time in ticks of 100 ns since the year 1: any new value will do, as long as a round
    // keeps it. From the engine's clock, so that a replayed run draws the same rewards.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr Ticks TicksBeforeUnixEpoch{621'355'968'000'000'000};
    const UtcTime now = Clock::GetUtcNow();
    const Ticks local = now.time_since_epoch() + Clock::GetLocalOffset(now) + TicksBeforeUnixEpoch;
    // The unsigned cast keeps the low 32 bits, and the signed one may make them negative. They
    // repeat after 2^32 ticks, about 429 seconds.
    Change(record->Seed, static_cast<std::int32_t>(static_cast<std::uint32_t>(local.count())));
}

void WinStreakPathSave::SetTourIndex(int tourIndex, std::string_view eventId) {
    if (EventSave* record = Find(eventId))
        Change(record->TourIndex, tourIndex);
}

} // namespace Events::WinStreakPath
