#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace App { class ApplicationConfigs; class ToastFeedback; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Main {

/// The screen between matches: Play, the chest slots, the trophy road and the tips. It starts the two menu tutorials,
/// the one on the first chest and the one that leads to the gear tab.
class MainMenuScreen final : public UIScreen {
public:
    static constexpr const char* EquipGearTutorialKey = "equip_gear_tutorial";

    /// Play was pressed, and the connection allows a match.
    Event<> OnPlay;

    /// Rebuilds the chest slots, giving whatever chest the matches have earned.
    void Refresh();
    /// Points at the gear tab, once per install, when the first chest has given an item to equip.
    void TryStartEquipGearTutorial();

private:
    void OnCreated() override;
    void OnOpened() override;

    void Play();

    Inject<ApplicationConfigs> _applicationConfigs{this};
    Inject<ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Ref<Button> playButton;

    DESCRIBE(MainMenuScreen, (UIScreen), playButton)
};

} // namespace Main
