#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "menu/leagues/LeagueScreenParameters.h"

namespace Main {

/// The whole ladder as a column of bars, filled up to where the player stands. Opened with where they stood before, it
/// counts the trophies from there to where they stand now.
class LeagueScreen final : public InjectedUIScreenWith<LeagueScreenParameters> {
public:
    /// That bar's entrance has shown it.
    Event<int> OnBarReady;

    void BarReady(int barIndex) { OnBarReady.Raise(barIndex); }
    void CloseGraphScreen();

private:
    Ref<Button> closeButton;

    DESCRIBE(LeagueScreen, (InjectedUIScreen), closeButton)
};

} // namespace Main
