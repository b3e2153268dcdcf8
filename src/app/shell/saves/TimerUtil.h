#pragma once

#include "app/shell/saves/TimerSave.h"

namespace App {

/// The saved timers, measured against the backend's clock so that changing the device's date gains nothing.
class TimerUtil : public Object {
public:
    /// Never while server time is unknown. After that, a timer that was never set is over.
    bool IsTimerOver(const std::string& id) const;
    std::uint64_t GetTimerUnixTime(const std::string& id) const { return _timerSave->GetTimerUnixTime(id); }

    /// `endTime` is in seconds since the epoch.
    void SetTimer(const std::string& id, std::uint64_t endTime) const { _timerSave->SetTimer(id, endTime); }
    void RemoveTimer(const std::string& id) const { _timerSave->RemoveTimer(id); }

private:
    Inject<TimerSave> _timerSave{this};
};

} // namespace App
