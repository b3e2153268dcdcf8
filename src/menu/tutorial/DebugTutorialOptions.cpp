/*
 * Adds a debug page when injection is ready and removes it on unbinding. Its Skip action looks for
 * the tutorial controller when it is used, inactive ones included, and does nothing if there is
 * none.
 */
#include "menu/tutorial/DebugTutorialOptions.h"

#include "engine/debug/DebugConsole.h"
#include "engine/scene/Scenes.h"
#include "menu/tutorial/TutorialController.h"

namespace Main {

void DebugTutorialOptions::OnReady() {
    DebugPage page{CategoryName};
    page.AddAction("Skip", &DebugTutorialOptions::Skip);
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugTutorialOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugTutorialOptions::Skip() {
    if (const Ref<TutorialController> tutorial = Scenes::FindFirst<TutorialController>(Inactive::Include))
        tutorial->PlayGame();
}

} // namespace Main
