#pragma once

#include "menu/modes/ModeProgress.h"

namespace Main {

/// Lights up while a mode that the trophy road has unlocked is still unseen.
class ModeBadgeController final : public Component, public IInjectionReady {
public:
    void OnReady() override;
    void OnDestroy() override;

private:
    void Refresh();

    Inject<const Game::ModeDatabase> _modeDatabase{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};

    Ref<Node> group;

    DESCRIBE(ModeBadgeController, (Component), group)
};

} // namespace Main
