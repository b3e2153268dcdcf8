/*
 * Adds the debug options component to the type registry.
 */
#include "match/tracking/TrackingTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/tracking/DebugAgentOptions.h"

namespace Game {

void RegisterTrackingTypes(TypeRegistry& types) {
    types.AddComponents<DebugAgentOptions>();
}

} // namespace Game
