#pragma once

#include "app/shell/state/GameResult.h"
#include "core/save/Savable.h"

namespace Events::WinStreakPath {

/// One event's progress on the path.
struct EventSave {
    std::string EventId;
    /// Which settings supply the event's content; fixed when the record is made.
    std::string SettingsId;
    /// Only unlocked events take match results.
    bool IsUnlocked = false;
    /// Rounds completed or cashed out in this event.
    int CompleteCount = 0;
    /// Wins in a row within the current round.
    int WinCount = 0;
    int TierIndex = 0;
    /// The node taken in each tier so far; always `TierIndex` + 1 of them.
    std::vector<int> NodeIndexes{0};
    /// The last match's result until the path has used it, also across a relaunch.
    std::optional<App::GameResult> PendingResult;
    /// Keeps the round's dynamic rewards the same from one showing to the next.
    int Seed = 0;
    /// The tour that sizes the round's dynamic rewards.
    int TourIndex = 0;
    /// A win was counted quietly and the path has not shown it yet.
    bool IsDirty = false;

    DESCRIBE(EventSave, (), EventId, SettingsId, IsUnlocked, CompleteCount, WinCount, TierIndex, NodeIndexes,
             PendingResult, Seed, TourIndex, IsDirty)
};

struct WinStreakPathSaveObject {
    std::vector<EventSave> Events;
    /// Set once any event has ended for the player: later events skip the onboarding round.
    bool Onboarded = false;

    DESCRIBE(WinStreakPathSaveObject, (), Events, Onboarded)
};

/// The player's progress on the win-streak path, one record per calendar event. An operation that names an event
/// without a record changes nothing and raises nothing.
class WinStreakPathSave : public Core::Savable<WinStreakPathSaveObject> {
public:
    static constexpr const char* SaveId = "win_streak_path";

    /// Each with the event's id, after the record has changed.
    Event<const std::string&> WinCountChanged;
    Event<const std::string&> CompleteCountChanged;
    Event<const std::string&> DirtyChanged;

    const EventSave* GetEventSave(std::string_view eventId) const;
    /// Does not look for a record of the same id first.
    const EventSave& CreateEventSave(const std::string& eventId, const std::string& settingsId);

    /// Starts the current round over; what the event has unlocked and completed stays.
    void ResetEvent(std::string_view eventId);
    /// Counts the round as completed and starts the next one from its beginning.
    void Complete(std::string_view eventId);
    void SetWinCount(int value, std::string_view eventId);
    void IncrementWinCount(std::string_view eventId);
    void SetTierIndex(int value, std::string_view eventId);
    void AddNodeIndex(int value, std::string_view eventId);
    void SetPendingResult(App::GameResult result, std::string_view eventId);
    void ClearPendingResult(std::string_view eventId);
    void SetDirty(bool value, std::string_view eventId);
    void SetIsUnlocked(std::string_view eventId);
    /// From the clock: a new round draws new dynamic rewards.
    void RegenerateSeed(std::string_view eventId);
    void SetTourIndex(int tourIndex, std::string_view eventId);

    bool IsOnboarded() const { return _save.Onboarded; }
    /// Written with the next change of any other kind.
    void SetIsOnboarded() { _save.Onboarded = true; }

private:
    EventSave* Find(std::string_view eventId);
};

} // namespace Events::WinStreakPath
