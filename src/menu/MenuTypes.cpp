#include "menu/MenuTypes.h"

#include "combat/gear/GearData.h"
#include "engine/assets/TypeRegistry.h"
#include "menu/leagues/LeagueData.h"
#include "menu/leagues/screens/LeagueBar.h"
#include "menu/leagues/screens/LeagueButton.h"
#include "menu/leagues/screens/LeagueHintController.h"
#include "menu/leagues/screens/LeagueScreen.h"
#include "menu/modes/ModeBadgeController.h"
#include "menu/modes/ModeButtonController.h"
#include "menu/modes/ModeSelectorScreen.h"
#include "menu/modes/ModeUnlockedScreen.h"
#include "menu/tours/TourData.h"
#include "menu/tours/screens/TourSelectorScreen.h"
#include "menu/tours/screens/TourUnlockedScreen.h"

namespace Main {

void RegisterMenuTypes(TypeRegistry& types) {
    types.AddSingle<LeagueData>("data/progress/leagues.json");
    types.AddTable<TourData>("data/progress/tours.json");
    types.AddSingle<TourDatabase>("data/progress/tour_database.json");

    types.AddComponents<LeagueScreen, LeagueBar, LeagueButton, LeagueHintController>();
    types.AddComponents<ModeSelectorScreen, ModeSelectorToggleController, ModeButtonController, ModeBadgeController,
                        ModeUnlockedScreen>();
    types.AddComponents<TourSelectorScreen, TourEntryController, TourUnlockedScreen>();
}

} // namespace Main
