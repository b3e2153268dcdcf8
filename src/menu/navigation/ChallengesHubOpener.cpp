#include "menu/navigation/ChallengesHubOpener.h"

#include "app/ui_framework/screens/UIFrame.h"
#include "challenges/screens/ChallengesHubScreen.h"
#include "menu/landing/MainMenuScreen.h"
#include "menu/navigation/NavbarScreen.h"
#include "progression/road/screens/RewardPathScreen.h"

namespace Main {

void ChallengesHubOpener::Open() {
    using Challenges::UI::ChallengesHubScreen;
    if (_uiFrame->IsOpened<Progression::RewardPathScreen>())
        _uiFrame->Close<Progression::RewardPathScreen>();
    if (_uiFrame->IsOpened<MainMenuScreen>())
        _uiFrame->Close<MainMenuScreen>();
    // The tab opens the hub, so that the tab and the screen agree; one that was on already opens nothing.
    if (const Ref<NavbarScreen> navbar = _uiFrame->Get<NavbarScreen>())
        navbar->ToggleChallenges(true);
    if (!_uiFrame->IsOpened<ChallengesHubScreen>())
        _uiFrame->Open<ChallengesHubScreen>();
}

} // namespace Main
