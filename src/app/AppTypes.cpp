#include "app/AppTypes.h"

#include "app/events/EventBusClient.h"
#include "app/shell/sequencing/BlockerController.h"
#include "app/shell/sequencing/SceneLoader.h"
#include "app/ui_framework/screens/UISettingsData.h"
#include "engine/assets/TypeRegistry.h"

namespace App {

void RegisterAppTypes(TypeRegistry& types) {
    types.AddFolder<UISettingsData>("data/screens/");
    types.AddComponents<BlockerController, EventBusClient, SceneLoader>();
}

} // namespace App
