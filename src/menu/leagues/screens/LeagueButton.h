#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "engine/ui/Ui.h"
#include "menu/leagues/LeagueSave.h"

namespace Main {

/// Opens the league graph where the player stands, with nothing to count.
class LeagueButton final : public Component {
public:
    void Awake() override;

private:
    void Open() const;

    Inject<UIFrame> _uiFrame{this};
    Inject<LeagueSave> _leagueSave{this};

    Ref<Button> _button;

    DESCRIBE(LeagueButton, (Component))
};

} // namespace Main
