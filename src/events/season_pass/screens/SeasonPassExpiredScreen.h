#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "shop/screens/widgets/RewardView.h"

// clang-format off
namespace Kto::UiFramework { class UIFrame; }
// clang-format on

namespace Events::SeasonPass {
class SeasonPassService;
}

namespace Events::SeasonPass::UI {

struct SeasonPassExpiredParameters {
    /// The ended season's calendar event id.
    std::string EventId;
};

/// What an ended season still owed the player: every reward of a reached level that was never claimed, from the
/// highest level down, free before premium, granted all at once with one button. It closes at once when nothing is
/// owed. Each opening shows only its own season's rewards.
class SeasonPassExpiredScreen final : public UIScreenWith<SeasonPassExpiredParameters> {
public:
    using ScreenParameters = SeasonPassExpiredParameters;

    /// Where the rewards are said to come from.
    static constexpr const char* Placement = "season_pass_expired";

private:
    void OnCreated() override;
    void OnOpened() override;

    void ClearRewardViews();
    void Claim();

    Inject<SeasonPassService> _seasonPassService{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<Instantiator> _instantiator{this};

    Ref<Button> btnClaim;
    Prefab<Shop::UI::RewardView> rewardViewTemplate;
    Ref<Node> rewardContent;

    bool _isClaiming = false;

    DESCRIBE(SeasonPassExpiredScreen, (UIScreenWith<SeasonPassExpiredParameters>), btnClaim, rewardViewTemplate,
             rewardContent)
};

} // namespace Events::SeasonPass::UI
