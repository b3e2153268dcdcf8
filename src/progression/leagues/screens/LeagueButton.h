#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "engine/ui/Ui.h"
#include "progression/leagues/LeagueSave.h"

namespace Main {

/// Opens the league graph where the player stands, with nothing to count.
class LeagueButton final : public Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    void Open() const;

    Inject<UIFrame> _uiFrame{this};
    Inject<LeagueSave> _leagueSave{this};

    Inject<const LeagueData> _leagueData{this};

    Ref<Button> _button;
    /// Where the player stands, if the button shows it.
    OptionalRef<Image> _rankIcon;
    OptionalRef<Label> _rankText;

    DESCRIBE(LeagueButton, (Component), _rankIcon, _rankText)
};

} // namespace Main
