/*
 * Carries a mission from InProgress through Completed to Claimed, with its value and state kept in
 * the running season's save and not in the object. Init() waits for injection, lets the subclass
 * set itself up and then adds zero progress, which brings listeners up to date. Progress goes
 * through AddProgress(), which stores the value, completes the mission at its target and raises
 * the events; Claim() then pays the reward. Without a save, reads fall back to zero and
 * InProgress.
 */
#include "missions/MissionBase.h"

#include "missions/MissionData.h"
#include "missions/MissionSave.h"
#include "progression/road/RewardPathSave.h"

namespace Missions {

void MissionBase::OnReady() {
    _isInjectionReady = true;
}

Task<> MissionBase::Init(const MissionData* data, Difficulty difficulty, MissionType type) {
    _missionData = data;
    _difficulty = difficulty;
    _missionType = type;
    co_await Wait::Until([this] { return _isInjectionReady; });
    OnInit();
    // Takes in what the season saved, and lets whatever shows the mission draw it.
    AddProgress(0);
}

void MissionBase::Clear() {
    // OnClear() is put off until injection is ready, the same condition that Init() waits for
    // before OnInit().
    if (_isInjectionReady)
        OnClear();
    else
        ClearWhenReady().Forget();
}

Task<> MissionBase::ClearWhenReady() {
    co_await Wait::Until([this] { return _isInjectionReady; });
    OnClear();
}

Ref<MissionSave> MissionBase::GetSave() const {
    return _seasonPassService ? _seasonPassService->GetMissionSave() : nullptr;
}

bool MissionBase::IsCounting() const {
    // Progress made before the player's trophies have opened the pass is not kept.
    return _seasonPassService->GetTrophyTarget() <= static_cast<float>(_rewardPathSave->GetLastHighestTrophies());
}

void MissionBase::AddProgress(float amount) {
    const Ref<MissionSave> save = GetSave();
    // The save is tested first: a null one may mean that there is no season service, which
    // IsCounting() uses unchecked.
    if (!save || !_missionData || !IsCounting() || State() != MissionState::InProgress)
        return;
    const float target = TargetValue();
    // At 2 of 3, adding 5 stores 3, and a negative amount stops at 0. The inner max keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    const float value = std::clamp(CurrentValue() + amount, 0.0F, std::max(target, 0.0F));
    save->GetMissionProgress(_missionData->Id(), _difficulty, _missionType).Set(value);
    OnMissionProgressChanged.Raise(*this);
    // An amount of zero can get here too: Init() completes a mission whose saved value already
    // meets the target, or whose target is 0.
    if (value >= target) {
        Complete();
        // Stored before the event, so that a listener calling Claim() finds the mission Completed.
        SetState(MissionState::Completed);
        OnMissionCompleted.Raise(*this);
        _seasonPassService->TrackMissionAction(*this, MissionActionType::Complete);
    }
    _seasonPassService->OnMissionProgressChanged.Raise(*this);
}

void MissionBase::Claim(float multiplier) {
    // State() reads InProgress without a save, so past this check the season service is there to
    // be used.
    if (State() != MissionState::Completed)
        return;
    // Set before paying, so that a second call, even from a listener below, pays nothing.
    SetState(MissionState::Claimed);
    // Rounds up to whole points: a reward of 5 at 1.5 gives 7.5, paid as 8.
    const double points = std::ceil(static_cast<double>(Reward()) * static_cast<double>(multiplier));
    _seasonPassService->GiveCurrency(static_cast<int>(points));
    OnMissionClaimed.Raise(*this);
    _seasonPassService->TrackMissionAction(*this,
                                           multiplier > 1 ? MissionActionType::Claim2X : MissionActionType::Claim);
    _seasonPassService->OnChange.Raise();
}

float MissionBase::Progress() const {
    const float target = TargetValue();
    // A target of nothing is reached at once.
    return target > 0 ? CurrentValue() / target : 1.0F;
}

float MissionBase::CurrentValue() const {
    const Ref<MissionSave> save = GetSave();
    return save && _missionData ? save->GetMissionProgress(_missionData->Id(), _difficulty, _missionType).Get() : 0;
}

float MissionBase::TargetValue() const {
    // A negative override means there is none; 0 is a real target.
    if (const float overriden = OverridenTargetValue(); overriden >= 0)
        return overriden;
    return _missionData ? _missionData->TargetValue(_difficulty) : 0;
}

MissionState MissionBase::State() const {
    const Ref<MissionSave> save = GetSave();
    return save && _missionData ? save->GetMissionState(_missionData->Id(), _difficulty, _missionType).Get()
                                : MissionState::InProgress;
}

void MissionBase::SetState(MissionState state) const {
    if (const Ref<MissionSave> save = GetSave())
        save->GetMissionState(_missionData->Id(), _difficulty, _missionType).Set(state);
}

int MissionBase::Reward() const {
    return _missionData ? _missionData->Reward(_difficulty) : 0;
}

std::string MissionBase::GetKey() const {
    return fmt::format("{}_{}_{}", _missionData ? _missionData->Id() : "", EnumName(_difficulty),
                       EnumName(_missionType));
}

} // namespace Missions
