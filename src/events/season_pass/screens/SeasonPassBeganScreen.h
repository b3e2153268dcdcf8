#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace App { class SceneLoader; }
namespace VornGames::Framework::Configs { class VornFrameworkConfigs; }
// clang-format on

namespace Events::SeasonPass {
class SeasonPassService;
}

namespace Events::SeasonPass::UI {

/// Announces a new season, once, over the pass screen that opens with it: what the season holds and how long it runs.
class SeasonPassBeganScreen final : public UIScreen {
private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

    Inject<SeasonPassService> _seasonPassService{this};
    Inject<App::SceneLoader> _sceneLoader{this};
    Inject<VornGames::Framework::Configs::VornFrameworkConfigs> _frameworkConfigs{this};

    Ref<Button> closeButton;
    Ref<Button> bgCloseButton;
    Ref<Node> adSection;
    Ref<Label> txtDuration;

    CancellationSource _countdown;

    DESCRIBE(SeasonPassBeganScreen, (UIScreen), closeButton, bgCloseButton, adSection, txtDuration)
};

} // namespace Events::SeasonPass::UI
