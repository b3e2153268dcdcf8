#pragma once

#include "events/win_streak/WinStreakPathData.h"

namespace Events::WinStreakPath {

class WinStreakPathService;

/// The debug console's page for the win-streak path: start the running event's round over, or stand one win short of
/// its final reward.
class DebugWinStreakPathOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

    /// The node of each tier, from the first, that leads to the last tier's node of the most wins, and that count.
    static std::pair<std::vector<int>, int> FindPathToFinalReward(const RoundData& round);

private:
    /// The running event's record, in a line: what a journey checks after each match.
    static std::string DescribeActiveEvent();
    /// The service comes with the first calendar event, which may not have arrived yet.
    Task<> WithActiveEvent(std::function<void(WinStreakPathService&, const std::string& eventId)> action);
    static void ReachFinalReward(WinStreakPathService& service, const std::string& eventId);
};

} // namespace Events::WinStreakPath
