/*
 * Creates the screen frame, target manager and debug page, and binds them together with the
 * settings and scene objects held in its fields. The ball and agent managers are bound as
 * IBallManager and IBallTargets, the interfaces by which they are asked for.
 */
#include "menu/tutorial/TutorialContext.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "match/targets/AlternatingTeamManager.h"
#include "menu/tutorial/DebugTutorialOptions.h"
#include "menu/tutorial/arena/TutorialBallManager.h"

namespace Main {

void TutorialContext::OnInjectStart() {
    InstantiateAndBind<UIFrame>();
    InstantiateAndBind<Game::AlternatingTeamManager, Game::ITargetManager>();
    Bind(ballSettings);
    Bind(agentSettings);
    Bind(abilitySettingsData);
    Bind(serveSettingsData);
    Bind(arenaDatabase);
    Bind<Game::IBallManager>(tutorialBallManager);
    Bind<Game::IBallTargets>(agentManager);
    InstantiateAndBind<DebugTutorialOptions>();
}

} // namespace Main
