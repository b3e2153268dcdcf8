#pragma once

#include "app/shell/saves/PlayerSave.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "world/modes/ModeData.h"

namespace Main {

/// How a mode looks in the selector.
enum class ModeState { Available, Selected, Locked };
DESCRIBE_ENUM(ModeState, Available, Selected, Locked)

/// Which modes the player may choose and which they have yet to see. The default mode is always there; the others come
/// with the trophy road.
class ModeProgress {
public:
    ModeProgress(const Game::ModeDatabase& modes, PlayerSave& playerSave,
                 const Progression::RewardPathUnlockInfo& unlockInfo)
        : _modes(modes), _playerSave(playerSave), _unlockInfo(unlockInfo) {}

    bool IsDefault(const Game::ModeData& mode) const { return &mode == _modes.Default; }
    bool IsAvailable(const Game::ModeData& mode) const { return IsDefault(mode) || _unlockInfo.IsModeUnlocked(&mode); }
    ModeState GetState(const Game::ModeData& mode) const;
    /// The mode that the player picked, while they may play it; the default otherwise.
    const Game::ModeData& GetPicked() const;
    /// Unlocked, but not yet seen in the selector.
    bool IsNew(const Game::ModeData& mode) const;
    bool HasNewMode() const;

    void Select(const Game::ModeData& mode) { _playerSave.ChangeMode(mode.Id); }
    /// Marks every unlocked mode as seen.
    void CheckAllNew();

private:
    bool IsChecked(const Game::ModeData& mode) const;

    const Game::ModeDatabase& _modes;
    PlayerSave& _playerSave;
    const Progression::RewardPathUnlockInfo& _unlockInfo;
};

} // namespace Main
