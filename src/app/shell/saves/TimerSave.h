#pragma once

#include "app/Prelude.h"
#include "core/save/Savable.h"

namespace App {

struct TimerSaveObject {
    OrderedMap<std::string, std::uint64_t> Timers;

    DESCRIBE(TimerSaveObject, (), Timers)
};

/// Named end times, in seconds since the epoch. A timer stays until it is removed, however long ago it ended.
class TimerSave : public Savable<TimerSaveObject> {
public:
    static constexpr const char* SaveId = "timer";

    /// 0 for a timer that is not there.
    std::uint64_t GetTimerUnixTime(const std::string& id) const { return _save.Timers.GetOr(id, 0); }
    void SetTimer(const std::string& id, std::uint64_t endTime) { Change(_save.Timers[id], endTime); }

    void RemoveTimer(const std::string& id) {
        _save.Timers.Remove(id);
        OnChanged.Raise();
    }
};

} // namespace App
