#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "core/audio/AudioData.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RawImage.h"

// clang-format off
namespace App { class GameInfo; class PlayerSave; }
namespace Game { struct ModeDatabase; }
namespace Main { class BackgroundControllerCostume; }
namespace Progression { class RewardPathUnlockInfo; }
// clang-format on

namespace Main {

/// The search for an opponent between the menu and a match. It is staged: the player's character runs while "Looking
/// for opponent..." shows for a while, then the opponent is found and, a second later, `OnComplete` is raised.
///
/// Only the back button and the screen's end cancel a search; closing the screen otherwise lets it run on.
class MatchmakingScreen : public UIScreen {
public:
    Event<> OnComplete;
    /// Raised after the search has been cancelled.
    Event<> OnBack;

    /// For the next search only.
    void OverrideTitleText(std::string text);
    Button& GetBackButton() const { return *backButton; }

    void OnDestroy() override;

protected:
    void OnCreated() override;
    Task<> OnOpenedAsync() override;
    void OnClosed() override;

private:
    void Back();
    Task<> SearchSequence(CancellationToken token);
    std::string GetTitle() const;
    void SetModelTrigger(std::string_view trigger) const;

    Inject<BackgroundControllerCostume> _backgroundController{this, "Matchmaking"};
    Inject<const Game::ModeDatabase> _modeDatabase{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<GameInfo> _gameInfo{this};

    /// Shortest and longest search, in seconds.
    FloatRange waitTime{2, 3};
    Ref<Button> backButton;
    Ref<Label> searchCount;
    const AudioData* playerFoundSfx = nullptr;
    Ref<Label> titleText;
    Ref<RawImage> rawImage;

    bool _overrideTitleText = false;
    std::string _overrideTextInfo = "Duel";
    std::optional<CancellationSource> _cts;

    DESCRIBE(MatchmakingScreen, (UIScreen), waitTime, backButton, searchCount, playerFoundSfx, titleText, rawImage)
};

} // namespace Main
