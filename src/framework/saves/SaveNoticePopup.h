#pragma once

#include "engine/ui/Ui.h"
#include "framework/popups/VornPopup.h"

namespace VornGames::Framework::Saves {

/// Tells the player something about their saves that they cannot change in the game, and closes on OK.
class SaveNoticePopup : public Popup::VornPopup {
protected:
    void Init(DiContainer& container) override;

private:
    Ref<Button> okButton;

    DESCRIBE(SaveNoticePopup, (Popup::VornPopup), okButton)
};

/// The disk is full: progress is kept until it can be saved.
class CannotSavePopup final : public SaveNoticePopup {
    DESCRIBE(CannotSavePopup, (SaveNoticePopup))
};

/// Some progress could not be read at the launch.
class ProgressLostPopup final : public SaveNoticePopup {
    DESCRIBE(ProgressLostPopup, (SaveNoticePopup))
};

} // namespace VornGames::Framework::Saves
