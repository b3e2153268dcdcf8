#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "events/win_streak/WinStreakPathService.h"
#include "rewards/reveal/screens/RewardContainer.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Rewards { struct ChestDatabase; class RewardSequenceManager; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Events::WinStreakPath::UI {

struct WinStreakPathExpiredParameters {
    std::string EventId;
};

/// Offers what an ended streak had collected: an ad takes it all, or the player gives it up after a confirmation. The
/// whole pot is granted, and the event's record reset and written, before the first chest is revealed, so a quit
/// during a reveal neither loses a reward nor offers it again.
class WinStreakPathExpiredScreen final : public UIScreenWith<WinStreakPathExpiredParameters> {
public:
    using ScreenParameters = WinStreakPathExpiredParameters;

    /// The rewarded ad's placement, and where the pot's rewards come from.
    static constexpr const char* ExpiredEventKey = "win_streak_path_expired";

private:
    void OnCreated() override;
    void OnOpened() override;

    void Refresh();
    void OnAdClicked();
    Task<> Claim();
    Task<> RevealChests(WinStreakPathService::GrantedPot pot);
    void ShowConfirm(bool shown);
    void Refuse();

    Inject<WinStreakPathService> _service{this};
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<Rewards::RewardSequenceManager> _rewardSequenceManager{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    Ref<Button> adButton;
    Ref<Button> rejectButton;
    Ref<Button> cancelButton;
    Ref<Button> confirmButton;
    Ref<Rewards::RewardContainer> rewardContainer;
    Ref<Node> confirmPanel;
    Ref<Label> winCountText;

    bool _isClaiming = false;

    DESCRIBE(WinStreakPathExpiredScreen, (UIScreenWith<WinStreakPathExpiredParameters>), adButton, rejectButton,
             cancelButton, confirmButton, rewardContainer, confirmPanel, winCountText)
};

} // namespace Events::WinStreakPath::UI
