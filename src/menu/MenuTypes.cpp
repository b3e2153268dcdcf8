#include "menu/MenuTypes.h"

#include "combat/gear/GearData.h"
#include "engine/assets/TypeRegistry.h"
#include "menu/leagues/LeagueData.h"
#include "menu/tours/TourData.h"
#include "menu/tutorial/TutorialContext.h"
#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/arena/TutorialAgentViewController.h"
#include "menu/tutorial/arena/TutorialAiInputController.h"
#include "menu/tutorial/arena/TutorialBallManager.h"
#include "menu/tutorial/screens/TutorialScreen.h"

namespace Main {

namespace {

void RegisterTutorial(TypeRegistry& types) {
    types.AddComponents<TutorialContext, TutorialController, TutorialBallManager, TutorialAiInputController,
                        TutorialAgentViewController>();
    types.AddComponents<TutorialScreen, InteractiveStageView, TutorialDialogController, TutorialInstructionController,
                        TutorialCounterController, TutorialCheckmarkController>();
}

} // namespace

void RegisterMenuTypes(TypeRegistry& types) {
    types.AddSingle<LeagueData>("data/progress/leagues.json");
    types.AddTable<TourData>("data/progress/tours.json");
    types.AddSingle<TourDatabase>("data/progress/tour_database.json");
    RegisterTutorial(types);
}

} // namespace Main
