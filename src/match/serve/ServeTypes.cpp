/*
 * Makes the serve code known to the type registry: the settings table, loaded from a JSON file,
 * and the components for control, input and display. `IServeInput` is not registered itself, only
 * its computer and player versions.
 */
#include "match/serve/ServeTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "match/serve/AgentServeController.h"
#include "match/serve/AiServeInputController.h"
#include "match/serve/PlayerServeInputController.h"
#include "match/serve/views/AgentServeViewController.h"
#include "match/serve/views/PlayerServeViewController.h"
#include "match/serve/views/ServeBarController.h"
#include "match/serve/views/ServeCameraController.h"
#include "match/serve/views/ServeIntroController.h"
#include "match/serve/views/ServeNotificationController.h"

namespace Game {

void RegisterServeTypes(TypeRegistry& types) {
    types.AddTable<ServeSettingsData>("data/match/serve_settings.json");

    types.AddComponents<AgentServeController, AiServeInputController, PlayerServeInputController>();
    // These three react to events of `AgentServeController`, and none of them starts or ends a
    // serve.
    types.AddComponents<AgentServeViewController, PlayerServeViewController, ServeCameraController>();
    types.AddComponents<ServeBarController, ServeIntroController, ServeNotificationController>();
}

} // namespace Game
