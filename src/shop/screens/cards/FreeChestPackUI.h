#pragma once

#include "app/Prelude.h"
#include "core/rewards/RewardInfo.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace Kto::UiFramework { class UIFrame; }
namespace Shop { class FreeGearChest; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Shop::UI {

/// The shop's fixed card of a gear chest for an ad. While the day's chests are all taken it is sold out, with a
/// countdown to the reset; until the backend's session is up it says that there is no connection.
class FreeChestPackUI : public Component, public IInjectionReady {
public:
    void OnReady() override;

private:
    void OnEnable() override;

    Routine WaitForConnection();
    Routine TimerAsync();
    void ShowNoConnection();
    void CheckCoolDown();
    void SetVisual();
    void ShowSoldOutParts(bool visible) const;
    void ClaimRewarded();
    Task<> Claim();
    void OnPurchased(const RewardInfos& rewards);

    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<FreeGearChest> _freeGearChest{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<UIFrame> _uiFrame{this};

    Ref<Button> btnOpenChest;
    Ref<Node> soldOutBadge;
    Ref<Label> txtTime;
    /// What the badge shows only when sold out, not while it tells of no connection.
    std::vector<Ref<Node>> soldOutParts;
    Ref<Image> chestIcon;

    bool _isReady = false;
    bool _isConnected = false;
    RoutineHandle _timer;

    DESCRIBE(FreeChestPackUI, (Component), btnOpenChest, soldOutBadge, txtTime, soldOutParts, chestIcon)
};

} // namespace Shop::UI
