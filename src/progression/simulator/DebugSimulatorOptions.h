/*
 * Declares a console page whose two actions read the same simulator.
 */
#pragma once

#include "progression/simulator/ProgressionSimulator.h"

namespace Combat {

/// The debug console's page "Simulator".
class DebugSimulatorOptions : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    void LogStats();
    void CopySnapshots() const;

    Inject<ProgressionSimulator> _simulator{this};
    Inject<const StatDatabase> _statDatabase{this};
    // The trophy count that `LogStats` asks about; `CopySnapshots` ignores it.
    int _trophyTarget = 0;
};

} // namespace Combat
