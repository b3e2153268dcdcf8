/*
 * Adds a debug console page that asks the simulator for stats at a chosen trophy count and exports
 * its snapshots as JSON.
 */
#include "progression/simulator/DebugSimulatorOptions.h"

#include "engine/debug/DebugConsole.h"
#include "engine/platform/device/Clipboard.h"

namespace Combat {

void DebugSimulatorOptions::OnReady() {
    DebugPage page{"Simulator"};
    page.AddNumber("Trophy Target", _trophyTarget);
    page.AddAction("Log Stat at trophy", [this] { LogStats(); });
    page.AddAction("Copy JSON to clipboard", [this] { CopySnapshots(); });
    System<DebugConsole>().Add(this, std::move(page));
}

// These queries draw from the shared generator, so logging moves it on, and two logs at the same
// target can differ.
void DebugSimulatorOptions::LogStats() {
    OrderedMap<std::string, float> values;
    for (const StatData* stat : _statDatabase->PlayerStats)
        values.Set(stat->Id, _simulator->GetStatValue(stat, _trophyTarget).value);
    Log::Info("{}", Serialize(values));
}

// Does not start the simulation itself: the list is empty until a stat or typical gear has been
// asked for.
void DebugSimulatorOptions::CopySnapshots() const {
    const std::string json = Serialize(_simulator->GetStatSnapshots());
    System<Clipboard>().SetText(json);
    Log::Info("Copied to clipboard: {}", json);
}

} // namespace Combat
