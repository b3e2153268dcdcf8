#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "menu/modes/ModeSelectorToggleController.h"

namespace Main {

/// Every mode with its state: selected, available, or locked behind the trophy road. Choosing one closes it; closing it
/// marks every unlocked mode as seen.
class ModeSelectorScreen final : public UIScreen {
public:
    void Refresh();
    void CheckAllNew();

private:
    void OnCreated() override { closeButton->OnClick.Subscribe(this, &ModeSelectorScreen::Close); }
    void OnOpened() override;
    void OnClosed() override { CheckAllNew(); }

    void CreateEntries();
    void Select(const Game::ModeData& mode);
    ModeProgress GetProgress() const { return {*_modeDatabase, *_playerSave, *_rewardPathUnlockInfo}; }

    Inject<const Game::ModeDatabase> _modeDatabase{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};

    Prefab<ModeSelectorToggleController> entryTemplate;
    Ref<Node> entryContainer;
    Ref<Button> closeButton;

    /// In the order of the mode catalogue, made at the first opening.
    std::vector<std::pair<const Game::ModeData*, Ref<ModeSelectorToggleController>>> _toggles;

    DESCRIBE(ModeSelectorScreen, (UIScreen), entryTemplate, entryContainer, closeButton)
};

} // namespace Main
