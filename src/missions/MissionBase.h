#pragma once

#include "app/events/IEventBus.h"
#include "missions/IMissionSeason.h"

namespace Progression {
class RewardPathSave;
}

namespace Missions {

struct MissionData;

/// A mission that is being offered: a counter that moves towards its target as messages of the event bus arrive,
/// and pays pass points once claimed. It keeps nothing itself: its value, state and fixed target are the running
/// season's, addressed by its definition, difficulty and list.
///
/// A kind derives from it and says what it listens to. Each is made from a definition's prototype, then injected by the
/// season's `Instantiator`, then started with `Init`, and `Clear`ed when it is dropped:
///
///     Owned<MissionBase> mission = data->GetMissionBase()->CreateNew();
///     instantiator.Inject(mission);
///     co_await mission->Init(data, Difficulty::Hard, MissionType::Daily);
class MissionBase : public Object, public IInjectionReady {
public:
    Event<MissionBase&> OnMissionCompleted;
    /// After every change of progress that the mission accepted.
    Event<MissionBase&> OnMissionProgressChanged;
    Event<MissionBase&> OnMissionClaimed;

    void OnReady() override;

    /// A new mission of the same kind, with the prototype's own fields; neither injected nor started.
    virtual Owned<MissionBase> CreateNew() const = 0;

    /// Starts listening, then takes in what the season has saved: a saved value at the target completes it, and so
    /// does a target of nothing.
    Task<> Init(const MissionData* data, Difficulty difficulty, MissionType type);
    /// Stops listening, once the mission is injected.
    void Clear();

    /// Counts only while the mission is in progress and the player's trophies have opened the pass; the value stays
    /// between 0 and the target.
    void AddProgress(float amount);
    /// Pays the reward times the multiplier, rounded up, once the mission is completed; nothing otherwise.
    void Claim(float multiplier);

    /// From 0 to 1 as the value nears the target; 1 for a target of nothing.
    float Progress() const;
    float CurrentValue() const;
    /// The target fixed while playing, where there is one, or else the definition's for the difficulty.
    float TargetValue() const;
    MissionState State() const;
    /// The pass points of a claim at 1.
    int Reward() const;

    const MissionData* GetMissionData() const { return _missionData; }
    Difficulty GetDifficulty() const { return _difficulty; }
    MissionType GetMissionType() const { return _missionType; }
    /// "<definition>_<Difficulty>_<Type>", which analytics knows the mission by.
    std::string GetKey() const;

protected:
    /// A target that the kind sizes while playing; -1 when the definition's holds.
    virtual float OverridenTargetValue() const { return -1; }
    /// Subscribes the kind's handler.
    virtual void OnInit() = 0;
    /// Ends what `OnInit` began.
    virtual void OnClear() = 0;
    /// Once the target is reached.
    virtual void Complete() {}

    /// The running season's values; null while none runs.
    Ref<MissionSave> GetSave() const;

    Inject<IEventBus> _eventBus{this};
    Inject<IMissionSeason> _seasonPassService{this};
    Inject<Progression::RewardPathSave> _rewardPathSave{this};

private:
    bool IsCounting() const;
    void SetState(MissionState state) const;
    Task<> ClearWhenReady();

    const MissionData* _missionData = nullptr;
    Difficulty _difficulty = Difficulty::Easy;
    MissionType _missionType = MissionType::Daily;
    bool _isInjectionReady = false;
};

} // namespace Missions
