#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

// clang-format off
namespace App { class ToastFeedback; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Missions {
class IMissionSeason;
class IMissionScreen;
class MissionBase;
} // namespace Missions

namespace Missions::UI {

class MissionContainer;

/// One row of a mission list: the mission's icon, title, description, progress and reward, with its claim button,
/// the button that equips the item a mission asks for, and the swap of the mission for another after an ad. Rows are
/// pooled by their list: `Init` shows a mission, `Dispose` lets it go.
class MissionElementUI : public Component {
public:
    void OnDestroy() override { Dispose(); }

    /// Ignored while the row shows a mission.
    void Init(Ref<MissionBase> mission, Ref<IMissionScreen> screen, Ref<MissionContainer> container, int index);
    void Dispose();
    void RefreshUI();

    const Ref<MissionBase>& Mission() const { return _mission; }
    int Index() const { return _index; }
    /// The id the row's mission was drawn as; the swap checks that its place still holds it.
    std::string MissionId() const;
    /// "season_pass_mission_skipped_<Type>_<definition>_<Difficulty>": the ad placement of the swap.
    std::string Placement() const;

private:
    void InitUI();
    void ApplyEquipRequirement();
    void OnEquipClicked();
    void OnClaimClicked();
    void OpenSkipGroup();
    void CloseSkipGroup();
    void OnSkipClicked();
    Task<> Skip();

    void OnProgressChanged(MissionBase& mission);
    void OnCompleted(MissionBase& mission);
    void OnClaimed(MissionBase& mission);

    Inject<IMissionSeason> _seasonPassService{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};

    Ref<Node> completedBG;
    Ref<Node> claimedGroup;
    Ref<Node> rewardGroup;
    Ref<Node> skipMissionGroup;
    Ref<Image> icon;
    Ref<Label> titleText;
    Ref<Label> descriptionText;
    Ref<Label> progressText;
    Ref<Label> rewardText;
    Ref<Button> claimButton;
    Ref<Button> equipButton;
    Ref<Button> skipMissionButton;
    Ref<Button> skipMissionCancelButton;
    Ref<Button> openSkipGroupButton;
    Ref<ProgressBar> progressBar;
    Color completedTextColor;
    Color defaultTextColor;
    Color equipTextColor;

    Ref<MissionBase> _mission;
    Ref<IMissionScreen> _missionScreen;
    Ref<MissionContainer> _container;
    int _index = 0;
    bool _init = false;
    bool _skipping = false;

    DESCRIBE(MissionElementUI, (Component), completedBG, claimedGroup, rewardGroup, skipMissionGroup, icon, titleText,
             descriptionText, progressText, rewardText, claimButton, equipButton, skipMissionButton,
             skipMissionCancelButton, openSkipGroupButton, progressBar, completedTextColor, defaultTextColor,
             equipTextColor)
};

} // namespace Missions::UI
