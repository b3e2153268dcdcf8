#pragma once

#include "app/shell/state/GameResult.h"
#include "core/save/Savable.h"

namespace App {

struct PlayerSaveObject {
    /// Nothing uses this, but it is part of the file.
    bool HasPendingXp = false;
    int PlayCount = 0;
    int SkinIndex = 0;
    bool HatFeatureUsed = false;
    bool GearFeatureSeen = false;
    int TourIndexSeen = 0;
    std::optional<std::string> SelectedMode;
    std::vector<std::string> CheckedModes;
    bool TipsSeen = false;
    int WinStreak = 0;
    int HighestWinStreak = 0;
    std::string CurrentChallengeSaveId;
    std::optional<GameResult> PendingGameResult;
    App::GameModeTrigger GameModeTrigger = GameModeTrigger::Campaign;

    DESCRIBE(PlayerSaveObject, (), HasPendingXp, PlayCount, SkinIndex, HatFeatureUsed, GearFeatureSeen, TourIndexSeen,
             SelectedMode, CheckedModes, TipsSeen, WinStreak, HighestWinStreak, CurrentChallengeSaveId,
             PendingGameResult, GameModeTrigger)
};

/// The player's general progress: the chosen mode, counts of matches, what has been seen, and the last result.
class PlayerSave : public Savable<PlayerSaveObject> {
public:
    static constexpr const char* SaveId = "player";

    Event<> OnModeChanged;
    Event<> OnModeChecked;

    /// There was no file at start-up. Never stored.
    bool IsNewPlayer = false;

    void CreateNew() { IsNewPlayer = true; }
    /// Also has the file written, so that the player is not new at the next start.
    void ClearIsNewPlayer() { Change(IsNewPlayer, false); }

    /// Empty until one has been chosen.
    std::string GetSelectedMode() const { return _save.SelectedMode.value_or(""); }
    void ChangeMode(std::string id);
    /// The modes that have been seen. One may be there twice.
    const std::vector<std::string>& GetCheckedModes() const { return _save.CheckedModes; }
    void CheckAbility(std::string id);
    int GetSkinIndex() const { return _save.SkinIndex; }
    void ChangeSkin(int index) { Change(_save.SkinIndex, index); }

    bool IsGearFeatureSeen() const { return _save.GearFeatureSeen; }
    void FlagGearFeatureSeen() { Change(_save.GearFeatureSeen, true); }
    int GetTourIndexSeen() const { return _save.TourIndexSeen; }
    void FlagTourIndexSeen(int index) { Change(_save.TourIndexSeen, index); }
    bool IsTipsSeen() const { return _save.TipsSeen; }
    void CheckTips() { Change(_save.TipsSeen, true); }

    int GetPlayCount() const { return _save.PlayCount; }
    void IncrementPlayCount() { Change(_save.PlayCount, _save.PlayCount + 1); }
    int GetWinStreak() const { return _save.WinStreak; }
    int GetHighestWinStreak() const { return _save.HighestWinStreak; }
    void IncrementWinStreak();
    void ResetWinStreak() { Change(_save.WinStreak, 0); }

    /// The result of the last match, until the menu has applied it.
    std::optional<GameResult> GetPendingGameResult() const { return _save.PendingGameResult; }
    void SetPendingGameResult(std::optional<GameResult> result) { Change(_save.PendingGameResult, result); }
    GameModeTrigger GetGameModeTrigger() const { return _save.GameModeTrigger; }
    void SetGameModeTrigger(GameModeTrigger trigger) { Change(_save.GameModeTrigger, trigger); }
    const std::string& GetCurrentChallengeId() const { return _save.CurrentChallengeSaveId; }
    void SetCurrentChallengeID(std::string saveId) { Change(_save.CurrentChallengeSaveId, std::move(saveId)); }
};

} // namespace App
