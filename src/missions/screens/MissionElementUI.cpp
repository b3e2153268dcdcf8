/*
 * Shows one mission in a pooled row and turns its buttons into claims, equips and swaps. `Init`
 * binds the mission's events, fills the fixed parts and wires the buttons; `Dispose` must come
 * before the next `Init`. After that the row follows events: progress, completion, claims and the
 * screen's refresh all lead to `RefreshUI`, which redraws from the mission's state. A swap runs
 * through an ad and the season, and comes back by way of the container, which binds this same row
 * to the new mission.
 */
#include "missions/screens/MissionElementUI.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/feedback/ToastFeedback.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "missions/IMissionSeason.h"
#include "missions/MissionBase.h"
#include "missions/MissionCapabilities.h"
#include "missions/MissionData.h"
#include "missions/screens/IMissionScreen.h"
#include "missions/screens/MissionContainer.h"
#include "missions/screens/MissionTexts.h"

namespace Missions::UI {
namespace {

/// Absent when the ad was not watched to its end; else the mission now in that place, null when none could be drawn.
/// A free coroutine, so that a swap that was paid for with an ad happens even if the screen closes meanwhile.
Task<std::optional<Ref<MissionBase>>> SwapAfterAd(Ref<VornGames::Framework::Ads::IAdProvider> ads,
                                                  Ref<IMissionSeason> season, MissionType type, Difficulty difficulty,
                                                  int index, std::string missionId, std::string placement) {
    // An absent result means that nothing was swapped. It differs from a present but null mission,
    // where the ad was watched and the season had no replacement.
    if (!co_await ads->ShowRewarded(placement) || !season)
        co_return std::nullopt;
    co_return co_await season->SkipSavedMission(type, difficulty, index, std::move(missionId));
}

} // namespace

// The mission must not be null, as it is used at once; the screen and the container may be. Event
// subscriptions made here are matched one for one in `Dispose`.
void MissionElementUI::Init(Ref<MissionBase> mission, Ref<IMissionScreen> screen, Ref<MissionContainer> container,
                            int index) {
    if (_init)
        return;
    _mission = std::move(mission);
    _missionScreen = std::move(screen);
    _container = std::move(container);
    _index = index;
    _mission->OnMissionProgressChanged.Subscribe(this, &MissionElementUI::OnProgressChanged);
    _mission->OnMissionCompleted.Subscribe(this, &MissionElementUI::OnCompleted);
    _mission->OnMissionClaimed.Subscribe(this, &MissionElementUI::OnClaimed);
    if (_missionScreen)
        _missionScreen->OnRefreshedAllMissionVisuals.Subscribe(this, &MissionElementUI::RefreshUI);
    InitUI();
    // A pooled row is wired again for its new mission: only ever once at a time.
    for (const Ref<Button>& button :
         {claimButton, openSkipGroupButton, skipMissionCancelButton, skipMissionButton, equipButton})
        button->OnClick.Unsubscribe(this);
    claimButton->OnClick.Subscribe(this, &MissionElementUI::OnClaimClicked);
    openSkipGroupButton->OnClick.Subscribe(this, &MissionElementUI::OpenSkipGroup);
    skipMissionCancelButton->OnClick.Subscribe(this, &MissionElementUI::CloseSkipGroup);
    skipMissionButton->OnClick.Subscribe(this, &MissionElementUI::OnSkipClicked);
    equipButton->OnClick.Subscribe(this, &MissionElementUI::OnEquipClicked);
    RefreshUI();
    _init = true;
}

// Safe to call repeatedly, from the list and again on destruction: only the first call after an
// `Init` does anything. The mission may already be gone, in which case there is nothing to
// unsubscribe from. The mission reference and the button handlers stay until the next `Init`
// replaces them.
void MissionElementUI::Dispose() {
    if (!_init)
        return;
    if (_mission) {
        _mission->OnMissionProgressChanged.Unsubscribe(this, &MissionElementUI::OnProgressChanged);
        _mission->OnMissionCompleted.Unsubscribe(this, &MissionElementUI::OnCompleted);
        _mission->OnMissionClaimed.Unsubscribe(this, &MissionElementUI::OnClaimed);
    }
    if (_missionScreen)
        _missionScreen->OnRefreshedAllMissionVisuals.Unsubscribe(this, &MissionElementUI::RefreshUI);
    _init = false;
}

std::string MissionElementUI::MissionId() const {
    const MissionData* data = _mission ? _mission->GetMissionData() : nullptr;
    return data ? data->Id() : "";
}

// Reads the mission directly, so the row must still have one.
std::string MissionElementUI::Placement() const {
    return fmt::format("season_pass_mission_skipped_{}_{}_{}", EnumName(_mission->GetMissionType()), MissionId(),
                       EnumName(_mission->GetDifficulty()));
}

// Fills what does not change with progress, once per mission. Without mission data the row has no
// icon and an empty description.
void MissionElementUI::InitUI() {
    const MissionData* data = _mission->GetMissionData();
    icon->SetSprite(data ? data->Icon() : nullptr);
    titleText->SetText(MissionTexts::GetTitle(*_mission, equipTextColor));
    descriptionText->SetText(data ? data->Description() : "");
    rewardText->SetText(fmt::format("x{}", _mission->Reward()));
}

void MissionElementUI::RefreshUI() {
    if (!_mission)
        return;
    // Everything optional is switched off first and each state turns on only what it needs, so
    // nothing is left over from the previous state or from the mission a pooled row showed before.
    for (const Ref<Node>& node : {Ref<Node>{&equipButton->GetNode()}, Ref<Node>{&openSkipGroupButton->GetNode()},
                                  skipMissionGroup, completedBG, rewardGroup, claimedGroup})
        node->SetActive(false);
    titleText->color = defaultTextColor;
    claimButton->GetNode().SetActive(true);
    claimButton->interactable = true;
    switch (const MissionState state = _mission->State()) {
    case MissionState::Claimed:
        rewardGroup->SetActive(true);
        claimedGroup->SetActive(true);
        claimButton->GetNode().SetActive(false);
        progressText->SetText("");
        break;
    case MissionState::Completed:
        completedBG->SetActive(true);
        rewardGroup->SetActive(true);
        titleText->color = completedTextColor;
        progressText->SetText("");
        break;
    case MissionState::InProgress:
        rewardGroup->SetActive(true);
        // Stays hidden while a swap is under way, even if progress redraws the row during the ad.
        openSkipGroupButton->GetNode().SetActive(!_skipping);
        // Greyed until the mission is done, so that the player sees where its reward will be claimed.
        claimButton->interactable = false;
        // Has to follow the line that shows the reward, because it hides the reward again to make
        // room for the equip button.
        ApplyEquipRequirement();
        progressText->SetText(MissionTexts::GetProgress(*_mission));
        break;
    default: throw std::out_of_range{fmt::format("Unknown mission state {}", static_cast<int>(state))};
    }
    progressBar->SetValue(MissionTexts::GetBarProgress(*_mission));
}

// Mission kinds without the equip interface, and those that answer that nothing is required, keep
// their reward in view.
void MissionElementUI::ApplyEquipRequirement() {
    const auto* equip = dynamic_cast<const IEquipRequired*>(_mission.Get());
    if (!equip || !equip->IsEquipRequired())
        return;
    equipButton->GetNode().SetActive(true);
    rewardGroup->SetActive(false);
}

void MissionElementUI::OnEquipClicked() {
    auto* equip = dynamic_cast<IEquipRequired*>(_mission.Get());
    if (!equip)
        return;
    equip->OnEquip();
    // Redraws this row directly, as there may be no screen to pass the refresh round.
    RefreshUI();
    // Wearing it changes what the other rows ask for too.
    if (_missionScreen)
        _missionScreen->RefreshAllMissionVisuals();
}

// Does not redraw here: the mission's claimed event does that through `OnClaimed`, just as when
// the whole list is claimed at once.
void MissionElementUI::OnClaimClicked() {
    if (_mission)
        _mission->Claim(1);
}

void MissionElementUI::OpenSkipGroup() {
    skipMissionGroup->SetActive(true);
    openSkipGroupButton->GetNode().SetActive(false);
}

void MissionElementUI::CloseSkipGroup() {
    skipMissionGroup->SetActive(false);
    openSkipGroupButton->GetNode().SetActive(true);
}

void MissionElementUI::OnSkipClicked() {
    // A second press during a running swap is ignored, so one row never has two ads or two draws
    // in progress.
    if (_skipping || !_mission)
        return;
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _vornFrameworkGateway->Services.Ad;
    if (!ads || !ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No rewarded ad available");
        return;
    }
    Skip().Forget();
}

Task<> MissionElementUI::Skip() {
    // Set before the first wait, so the guard holds from the moment the ad is requested.
    _skipping = true;
    const ScopeExit done{[this] { _skipping = false; }};
    // Type, difficulty, place and id are taken before the ad starts, so the swap asks for the
    // mission the player chose to give up.
    const std::optional<Ref<MissionBase>> swapped =
        co_await SwapAfterAd(_vornFrameworkGateway->Services.Ad, Ref<IMissionSeason>{_seasonPassService},
                             _mission->GetMissionType(), _mission->GetDifficulty(), _index, MissionId(), Placement());
    // Done before the row redraws, so that the new mission can be swapped in its turn.
    _skipping = false;
    // Three outcomes: no result closes the swap panel and brings its button back; a new mission
    // goes to the container, which binds this row to it; a null one goes there too, and the
    // container logs it and leaves the row's mission alone.
    if (!swapped)
        CloseSkipGroup();
    else if (_container)
        _container->SkipMission(this, *swapped);
}

void MissionElementUI::OnProgressChanged(MissionBase& /*mission*/) {
    RefreshUI();
}

// The list is refreshed as well, since its claim-all buttons appear with the first completed
// mission.
void MissionElementUI::OnCompleted(MissionBase& /*mission*/) {
    RefreshUI();
    if (_container)
        _container->RefreshUI();
}

void MissionElementUI::OnClaimed(MissionBase& mission) {
    // Started before the redraw, which hides the claim button that the points fly from.
    if (_missionScreen)
        _missionScreen->CreateCurrencyFlow(claimButton->GetNode(), mission.Reward());
    RefreshUI();
    // The badges look again through the season's change, which the claim itself raises.
    if (_container)
        _container->RefreshUI();
}

} // namespace Missions::UI
