/*
 * Ties the computer's two settings types to their data files and enters its swing and both kinds
 * of footwork in the type registry.
 */
#include "match/ai/AiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/ai/AiShootInputController.h"
#include "match/ai/ClassicAiMoveInputController.h"
#include "match/ai/DeathmatchAiMoveInputController.h"

namespace Game {

void RegisterAiTypes(TypeRegistry& types) {
    types.AddTable<AiSettingsData>("data/match/ai_settings.json");
    types.AddTable<AiMovementSettingsData>("data/match/ai_movement.json");
    types.AddComponents<AiShootInputController, ClassicAiMoveInputController, DeathmatchAiMoveInputController>();
}

} // namespace Game
