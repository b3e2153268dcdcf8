#pragma once

#include "framework/common/VornPlatformSpecific.h"
#include "framework/popups/VornPopup.h"

namespace VornGames::Framework::Popup {

/// Sends the player to the store for a newer version. It has no way out.
class UpdatePopup : public VornPopup {
public:
    void UpdateApp();

protected:
    void Init(DiContainer& container) override;

private:
    /// Its text is a format: {0} is the game's name, {1} the newest version and {2} the `storeText`.
    Ref<Label> content;
    Common::VornPlatformSpecificString storeText;
    Ref<Button> updateButton;
    std::string _storeUrl;

    DESCRIBE(UpdatePopup, (VornPopup), content, storeText, updateButton)
};

} // namespace VornGames::Framework::Popup
