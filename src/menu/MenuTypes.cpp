/*
 * Enters the menu's components and data tables in the type registry, grouped by feature.
 * RegisterMenuTypes is the one way in, and it hands the same registry on to RegisterTutorial for
 * the tutorial's types. A new menu component needs its header included above and its name added to
 * one of the lists.
 */
#include "menu/MenuTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "menu/landing/MainMenuScreen.h"
#include "menu/landing/RewardPathButtonController.h"
#include "menu/main/MainContext.h"
#include "menu/main/MainController.h"
#include "menu/matchmaking/MatchmakingScreen.h"
#include "menu/modes/ModeBadgeController.h"
#include "menu/modes/ModeButtonController.h"
#include "menu/modes/ModeSelectorScreen.h"
#include "menu/navigation/NavbarScreen.h"
#include "menu/navigation/ProfileBadge.h"
#include "menu/navigation/TopbarScreen.h"
#include "menu/tips/TipsBadgeController.h"
#include "menu/tips/TipsButton.h"
#include "menu/tips/TipsScreen.h"
#include "menu/tours/TourChecks.h"
#include "menu/tours/screens/TourSelectorScreen.h"
#include "menu/transitions/SettingsMenuAutoClose.h"
#include "menu/transitions/SurveyScreen.h"
#include "menu/transitions/TransitionView.h"
#include "menu/tutorial/TutorialContext.h"
#include "menu/tutorial/TutorialController.h"
#include "menu/tutorial/arena/TutorialAgentViewController.h"
#include "menu/tutorial/arena/TutorialAiInputController.h"
#include "menu/tutorial/arena/TutorialBallManager.h"
#include "menu/tutorial/screens/TutorialScreen.h"

namespace Main {

namespace {

// Has internal linkage, so the tutorial's types can be registered only by way of
// RegisterMenuTypes.
void RegisterTutorial(TypeRegistry& types) {
    types.AddComponents<TutorialContext, TutorialController, TutorialBallManager, TutorialAiInputController,
                        TutorialAgentViewController>();
    types.AddComponents<TutorialScreen, InteractiveStageView, TutorialDialogController, TutorialInstructionController,
                        TutorialCounterController, TutorialCheckmarkController>();
}

} // namespace

void RegisterMenuTypes(TypeRegistry& types) {
    // Takes no registry, so whatever it adds is kept apart from the types below.
    AddTourConfigRules();
    // The path is a plain string that the compiler cannot check, so a table that is moved or
    // renamed on disk has to be changed here too.
    types.AddTable<TipsData>("data/menu/tips.json");
    types.AddTable<TipsDatabase>("data/menu/tip_sets.json");

    types.AddComponents<MainContext, MainController, MatchmakingScreen, TransitionView>();
    // NavbarToggle has no include under its own name; like SurveyButtonController and
    // TourEntryController below, it comes in with another class's header.
    types.AddComponents<NavbarToggle, NavbarScreen, TopbarScreen, ProfileBadge>();
    types.AddComponents<TipsScreen, TipsPageDot, TipsBadgeController, TipsButton>();
    types.AddComponents<SettingsMenuAutoClose, SurveyScreen, SurveyButtonController>();
    types.AddComponents<MainMenuScreen, RewardPathButtonController>();
    types.AddComponents<ModeSelectorScreen, ModeSelectorToggleController, ModeButtonController, ModeBadgeController>();
    types.AddComponents<TourSelectorScreen, TourEntryController>();
    RegisterTutorial(types);
}

} // namespace Main
