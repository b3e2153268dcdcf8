/*
 * Looks up the mode selected in the player's save and writes its title on the banner when the base
 * screen opens.
 */
#pragma once

#include "app/shell/saves/PlayerSave.h"
#include "match_modes/start/BaseMatchStartScreen.h"
#include "world/modes/ModeData.h"

namespace Game {

/// Names the selected mode on a banner over the arena.
class OverlayMatchStartScreen final : public BaseMatchStartScreen {
    void ShowMatch() override {
        // If the database has no mode by that id, the label keeps its text.
        if (const ModeData* mode = _modeDatabase->GetModeById(_playerSave->GetSelectedMode()))
            _titleText->SetText(mode->Title);
    }

    Inject<PlayerSave> _playerSave{this};
    Inject<const ModeDatabase> _modeDatabase{this};

    Ref<Label> _titleText;

    DESCRIBE(OverlayMatchStartScreen, (BaseMatchStartScreen), _titleText)
};

} // namespace Game
