#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"
#include "missions/MissionEnums.h"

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

class MissionElementUI;

/// One list of the missions tab: the rows of one type's missions, the round, and the time left before the whole set
/// is replaced (completed missions are paid first, so finished work is never lost). Once every mission of the set is
/// claimed the player may start a further round within the same period; completed ones can be claimed all at once,
/// or for double points after an ad, and one mission can be swapped for another after an ad.
///
/// The rotation end and the round are the running season's, so a period that ended while no list was there is
/// handled as soon as one is. A list sets itself up once in its life, however often its screen is opened or injects
/// it: its buttons are wired once, and one rotation loop runs while it exists (hidden or not).
///
/// The screen that hosts it hands itself over with `SetScreen`, at any time (again at each opening does no harm); the
/// list builds its rows once the season's missions are there, and again when the screen comes after them:
///
///     dailyList->SetScreen(this);   // a screen that answers IMissionScreen
class MissionContainer : public Component, public IInjectionReady {
public:
    void Awake() override;
    void OnEnable() override;
    void OnReady() override;

    /// The screen whose point counter the rows' claims fly to; the rows see it too.
    void SetScreen(Ref<IMissionScreen> screen);
    const Ref<IMissionScreen>& GetScreen() const { return _missionScreen; }

    MissionType GetMissionType() const { return missionType; }
    /// "season_pass_mission_claimed_<Type>": the ad placement of the doubled claim.
    std::string Placement() const;

    /// Redraws the list's own parts: the claim-all buttons, the round, the next-round button.
    void RefreshUI();
    /// Shows the mission that the season drew in the row's place once the row's ad was watched; null when it could
    /// draw none, which leaves the row as it is.
    void SkipMission(Ref<MissionElementUI> row, Ref<MissionBase> replacement);

    void ClaimAllRewards(float multiplier);
    void ClaimAllRewardsWithAds();
    void NextRound();

    /// The rows shown, in list order.
    const std::vector<Ref<MissionElementUI>>& GetRows() const { return _currentMissionVisuals; }

private:
    Task<> SetUp();
    void ShowEndDate();
    /// Every second while the list exists: rotates a rotating list, and follows a list that the season reloaded.
    Task<> AdjustDurationAsync();
    /// Rebuilds the rows when they no longer show the season's list; says whether it did.
    bool RebuildIfStale();
    /// Pays what was completed, draws a new set at round 1 and counts a full period from `now`.
    Task<> Rotate(std::int64_t now);
    Task<> StartNextRound();
    void ShowRemaining(std::int64_t now, std::int64_t end);

    void PopulateMissions();
    void ClearMissionElements();
    Ref<MissionElementUI> GetMissionElement();
    static void ScaleIn(const Ref<Node>& node);

    Inject<IMissionSeason> _seasonPassService{this};
    Inject<App::ToastFeedback> _toastFeedback{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _vornFrameworkGateway{this};

    Ref<RectTransform> content;
    Ref<Label> txtDuration;
    Ref<Label> txtRound;
    Ref<Label> txtEndDate;
    Ref<Node> durationGroup;
    Ref<Node> claimGroup;
    /// Seconds; 0 or less: the set never rotates.
    std::int64_t reloadTime = 0;
    MissionType missionType = MissionType::Daily;
    Prefab<MissionElementUI> missionVisualTemplate;
    Ref<Button> btnClaimAll;
    Ref<Button> btnClaimAllWithAds;
    Ref<Button> btnNextRound;

    std::deque<Ref<MissionElementUI>> _missionElementPool;
    std::vector<Ref<MissionElementUI>> _currentMissionVisuals;
    Ref<IMissionScreen> _missionScreen;
    bool _setUpStarted = false;
    bool _init = false;
    bool _roundStarting = false;

    DESCRIBE(MissionContainer, (Component), content, txtDuration, txtRound, txtEndDate, durationGroup, claimGroup,
             reloadTime, missionType, missionVisualTemplate, btnClaimAll, btnClaimAllWithAds, btnNextRound)
};

} // namespace Missions::UI
