/*
 * Registers the player's input settings with their data file, and the three components that read
 * the joystick and the touches.
 */
#include "match/input/InputTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/input/JoystickInputController.h"
#include "match/input/PlayerMoveInputController.h"
#include "match/input/PlayerShootInputController.h"

namespace Game {

void RegisterInputTypes(TypeRegistry& types) {
    types.AddSingle<PlayerInputData>("data/match/player_input.json");
    types.AddComponents<JoystickInputController, PlayerMoveInputController, PlayerShootInputController>();
}

} // namespace Game
