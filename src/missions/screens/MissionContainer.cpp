/*
 * Builds and keeps up one list of mission rows on top of the season's missions, which stay the
 * source of truth. Injection wires the buttons once and starts `SetUp`, which waits for the
 * season, builds the rows and then stays in a loop that ticks each second. That loop rebuilds
 * stale rows, rotates the set when its stored end has passed and updates the countdown. Rotation,
 * a further round and a late screen all end in `PopulateMissions`, which recycles rows through a
 * pool. Round and end time live in the season's save, so the list itself holds only display state
 * and guards.
 */
#include "missions/screens/MissionContainer.h"

#include "ads_privacy/ads/IAdProvider.h"
#include "app/feedback/ToastFeedback.h"
#include "backend/library/session/Session.h"
#include "core/toolbox/values/TimeSpanExtensions.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "missions/IMissionSeason.h"
#include "missions/MissionBase.h"
#include "missions/MissionSave.h"
#include "missions/screens/MissionElementUI.h"
#include "missions/screens/MissionTexts.h"

namespace Missions::UI {
namespace {

constexpr float ScaleInSeconds = 0.2F;
constexpr float ScaleInOvershoot = 3;
constexpr float RoundPunch = 0.1F;

/// Watched to its end, then every completed mission of the list is claimed at double: a free coroutine, so that
/// closing the screen while the ad plays loses nothing.
Task<> ClaimAllAfterAd(Ref<VornGames::Framework::Ads::IAdProvider> ads, Ref<IMissionSeason> season, MissionType type,
                       std::string placement) {
    // The season is tested after the wait, since it may have gone while the ad played.
    if (!co_await ads->ShowRewarded(placement) || !season)
        co_return;
    // States are read now, not when the button was pressed, so a mission completed during the ad
    // is doubled as well.
    for (const Owned<MissionBase>& mission : season->GetMissions(type)) {
        if (mission && mission->State() == MissionState::Completed)
            mission->Claim(2);
    }
}

} // namespace

void MissionContainer::Awake() {}

void MissionContainer::OnReady() {
    // The screen may inject the list again at every opening: it is set up once, with one rotation loop.
    if (_setUpStarted)
        return;
    _setUpStarted = true;
    btnClaimAll->OnClick.Subscribe(this, [this] { ClaimAllRewards(1); });
    btnClaimAllWithAds->OnClick.Subscribe(this, &MissionContainer::ClaimAllRewardsWithAds);
    btnNextRound->OnClick.Subscribe(this, &MissionContainer::NextRound);
    // `SetUp` ends in an endless loop, so it is started and left to run rather than waited for.
    SetUp().Forget();
}

// Rows receive the screen only in their `Init`, so a new screen means building them again. Before
// the first build it is enough to store it, because `SetUp` will pass it on.
void MissionContainer::SetScreen(Ref<IMissionScreen> screen) {
    if (screen == _missionScreen)
        return;
    _missionScreen = std::move(screen);
    // Rows made before the screen came see it too.
    if (_init)
        PopulateMissions();
}

std::string MissionContainer::Placement() const {
    return fmt::format("season_pass_mission_claimed_{}", EnumName(missionType));
}

Task<> MissionContainer::SetUp() {
    // Without a screen the rows work all the same; only the claimed points have nowhere to fly.
    co_await Wait::Until([this] { return _seasonPassService->IsReady(); });
    PopulateMissions();
    ShowEndDate();
    RefreshUI();
    // Set only after the first build: until then `OnEnable` and `SetScreen` leave the rows alone,
    // as the season's missions may not be there yet.
    _init = true;
    co_await AdjustDurationAsync();
}

void MissionContainer::OnEnable() {
    if (_init)
        RebuildIfStale();
}

bool MissionContainer::RebuildIfStale() {
    // The season may load the list anew on its own (a debug refresh, a new season): rows of dropped missions go.
    const std::vector<Owned<MissionBase>>& missions = _seasonPassService->GetMissions(missionType);
    // Null places in the season's list get no row, so only live missions are compared with the
    // rows. With places A, null, C and two rows the counts agree; the list is then stale only if a
    // row or its mission has gone.
    const auto shown =
        static_cast<std::size_t>(std::ranges::count_if(missions, [](const auto& each) { return bool{each}; }));
    const bool stale = shown != _currentMissionVisuals.size() ||
                       std::ranges::any_of(_currentMissionVisuals,
                                           [](const Ref<MissionElementUI>& row) { return !row || !row->Mission(); });
    if (stale)
        PopulateMissions();
    return stale;
}

void MissionContainer::ShowEndDate() {
    std::int64_t end = _seasonPassService->GetSeasonEndSec();
    const Ref<MissionSave> save = _seasonPassService->GetMissionSave();
    // A list that never rotates hides the countdown, and its end date is the season's.
    durationGroup->SetActive(reloadTime > 0);
    if (reloadTime > 0 && save) {
        const ISavableData<std::int64_t> stored = save->GetMissionsEndTimeEpoch(missionType);
        // Zero means that no period has begun. At time 1000 with a reload time of 3600, 4600 is
        // stored, and later calls read that value instead of moving the end.
        if (stored.Get() == 0)
            stored.Set(Halyx::Session::GetTime() + reloadTime);
        end = stored.Get();
    }
    txtEndDate->SetText(end > 0 ? "Ends " + MissionTexts::GetEndDate(end) : "");
}

Task<> MissionContainer::AdjustDurationAsync() {
    while (true) {
        // Runs before the time checks and for lists that never rotate too, so that a reload by the
        // season shows within about a second.
        RebuildIfStale();
        const std::int64_t now = Halyx::Session::GetTime();
        // Fetched anew on every pass, since the season may change its save between ticks; without
        // one the countdown just waits.
        const Ref<MissionSave> save = _seasonPassService->GetMissionSave();
        if (save && reloadTime > 0) {
            const ISavableData<std::int64_t> stored = save->GetMissionsEndTimeEpoch(missionType);
            if (stored.Get() == 0)
                stored.Set(now + reloadTime);
            // Waiting here keeps rotations from overlapping: the loop looks at the clock again
            // only once the new set is in place. An end that passed while no list existed is
            // caught on the first pass.
            if (now >= stored.Get())
                co_await Rotate(now);
            ShowRemaining(now, stored.Get());
        }
        co_await Wait::Seconds(1);
    }
}

// Needs a save and a positive reload time, both checked by the loop. If the end was 4600 and it is
// noticed at 5000, a reload time of 3600 gives 8600 as the next end, not 8200.
Task<> MissionContainer::Rotate(std::int64_t now) {
    const Ref<MissionSave> save = _seasonPassService->GetMissionSave();
    // Finished work is paid before the set goes.
    for (const Owned<MissionBase>& mission : _seasonPassService->GetMissions(missionType)) {
        if (mission)
            mission->Claim(1);
    }
    // Goes back to 1 before the draw, and so before the rebuild writes the round label.
    save->GetMissionTypesRound(missionType).Set(1);
    co_await _seasonPassService->PopulateMissions(missionType, true);
    PopulateMissions();
    // Counted from when the end was noticed, not from the end itself.
    if (const Ref<MissionSave> running = _seasonPassService->GetMissionSave())
        running->GetMissionsEndTimeEpoch(missionType).Set(now + reloadTime);
    ShowEndDate();
}

void MissionContainer::ShowRemaining(std::int64_t now, std::int64_t end) {
    const std::int64_t remaining = MissionTexts::GetRemainingSeconds(now, end, _seasonPassService->GetSeasonEndSec());
    using Kto::Toolbox::TimeSpanExtensions::ToText;
    txtDuration->SetText(remaining > 0 ? ToText(std::chrono::seconds{remaining}, 3).View() : "0s");
}

// Presses made while a set is being drawn are dropped; otherwise each would raise the round and
// draw again.
void MissionContainer::NextRound() {
    if (!_roundStarting)
        StartNextRound().Forget();
}

Task<> MissionContainer::StartNextRound() {
    const Ref<MissionSave> save = _seasonPassService->GetMissionSave();
    if (!save)
        co_return;
    _roundStarting = true;
    // Clears the guard however the coroutine ends, including by an exception, so the button cannot
    // stay dead.
    const ScopeExit done{[this] { _roundStarting = false; }};
    const ISavableData<int> round = save->GetMissionTypesRound(missionType);
    round.Set(round.Get() + 1);
    // The rotation's end stays: rounds are further sets within the same period.
    co_await _seasonPassService->PopulateMissions(missionType, true);
    PopulateMissions();
}

// Claims only completed missions, at the given multiplier; the rows redraw themselves through
// their missions' claimed event.
void MissionContainer::ClaimAllRewards(float multiplier) {
    for (const Owned<MissionBase>& mission : _seasonPassService->GetMissions(missionType)) {
        if (mission && mission->State() == MissionState::Completed)
            mission->Claim(multiplier);
    }
}

void MissionContainer::ClaimAllRewardsWithAds() {
    const Ref<VornGames::Framework::Ads::IAdProvider> ads = _vornFrameworkGateway->Services.Ad;
    if (!ads || !ads->HasRewardedVideo("")) {
        _toastFeedback->Show("No rewarded ad available");
        return;
    }
    // Everything is handed over by value, so the claim needs nothing from this list once it has
    // started.
    ClaimAllAfterAd(ads, Ref<IMissionSeason>{_seasonPassService}, missionType, Placement()).Forget();
}

void MissionContainer::SkipMission(Ref<MissionElementUI> row, Ref<MissionBase> replacement) {
    if (!replacement) {
        Log::Error("[MissionContainer/{}]: MissionBase is null", EnumName(missionType));
        return;
    }
    // The new mission keeps the old one's place in the season's list, which a later swap of this
    // row will name.
    const int index = row->Index();
    // Must come before `Init`, which ignores a row that still shows a mission.
    row->Dispose();
    ScaleIn(&row->GetNode());
    row->Init(std::move(replacement), _missionScreen, this, index);
    RefreshUI();
}

void MissionContainer::PopulateMissions() {
    ClearMissionElements();
    const std::vector<Owned<MissionBase>>& missions = _seasonPassService->GetMissions(missionType);
    for (std::size_t index = 0; index < missions.size(); ++index) {
        if (!missions[index])
            continue;
        const Ref<MissionElementUI> row = GetMissionElement();
        // The index is the place in the season's list, not the row's position. With places A,
        // null, C the second row gets index 2, and a swap needs that number to reach the right
        // mission.
        row->Init(missions[index].GetRef(), _missionScreen, this, static_cast<int>(index));
        _currentMissionVisuals.push_back(row);
    }
    RefreshUI();
}

// Lets go of each mission before its row is hidden and pooled, so that a waiting row no longer
// reacts to events. Rows that were destroyed are left out of the pool.
void MissionContainer::ClearMissionElements() {
    for (auto row = _currentMissionVisuals.rbegin(); row != _currentMissionVisuals.rend(); ++row) {
        if (!*row)
            continue;
        (*row)->Dispose();
        (*row)->GetNode().SetActive(false);
        _missionElementPool.push_back(*row);
    }
    _currentMissionVisuals.clear();
}

Ref<MissionElementUI> MissionContainer::GetMissionElement() {
    Ref<MissionElementUI> row;
    // Pooled rows may have been destroyed meanwhile; those are thrown away until a live one turns
    // up or the pool is empty.
    while (!row && !_missionElementPool.empty()) {
        row = _missionElementPool.front();
        _missionElementPool.pop_front();
    }
    if (!row) {
        row = missionVisualTemplate.Instantiate(&content->GetNode());
    }
    // Rows stand in the order they are taken, whichever order the pool gives them back in.
    row->GetNode().SetAsLastSibling();
    row->GetNode().SetActive(true);
    ScaleIn(&row->GetNode());
    return row;
}

void MissionContainer::ScaleIn(const Ref<Node>& node) {
    // Finishes a running animation first, so that two of them do not drive the same scale.
    Tweens::Complete(node);
    node->SetLocalScale(Vec3{0});
    Tweens::Scale(node, 1, ScaleInSeconds).SetEase(Ease::InOutBack, ScaleInOvershoot);
}

void MissionContainer::RefreshUI() {
    // A list without rows counts as all claimed, so the next-round button shows there too.
    const bool allClaimed = std::ranges::all_of(_currentMissionVisuals, [](const Ref<MissionElementUI>& row) {
        return !row || !row->Mission() || row->Mission()->State() == MissionState::Claimed;
    });
    const bool anyCompleted =
        std::ranges::any_of(_seasonPassService->GetMissions(missionType), [](const Owned<MissionBase>& mission) {
            return mission && mission->State() == MissionState::Completed;
        });
    // Tested before the group is switched on, so it pops in only when it appears and not at every
    // refresh.
    if (anyCompleted && !claimGroup->IsActive())
        ScaleIn(claimGroup);
    claimGroup->SetActive(anyCompleted);

    const Ref<MissionSave> save = _seasonPassService->GetMissionSave();
    // Without a save the label falls back to round 1.
    txtRound->SetText(fmt::format("ROUND {}", save ? save->GetMissionTypesRound(missionType).Get() : 1));
    const Ref<Node> roundNode = &txtRound->GetNode();
    Tweens::Complete(roundNode);
    Tweens::PunchScale(roundNode, Vec3{RoundPunch}, ScaleInSeconds, 10, 1).SetEase(Ease::Flash);
    btnNextRound->GetNode().SetActive(allClaimed);
}

} // namespace Missions::UI
