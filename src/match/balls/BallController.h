#pragma once

#include "app/Prelude.h"
#include "combat/stats/StatProvider.h"
#include "engine/physics/colliders/Collider.h"
#include "match/IDamageable.h"
#include "match/balls/BallDeflectInfo.h"
#include "match/balls/BallSettingsData.h"
#include "match/balls/IBallTargets.h"

#include <deque>

namespace Game {

class BallEdgeController;
class ITargetManager;

/// A ball. It is after one agent at a time, grows faster and stronger with each return, and smashes the one it reaches.
///
/// Every agent has a copy of the ball's stats to itself, for its own attack, serve and abilities to work on. The copy
/// that counts is that of the *shot source*: the agent who last sent the ball after somebody new.
class BallController final : public Component, public IDamageable {
public:
    Event<> OnInitialized;
    Event<> OnActivated;
    Event<> OnTargetChanged;
    Event<const BallDeflectInfo&> OnDeflected;
    /// Something it was sent at, such as a wall of the race, has sent it back.
    Event<> OnTurnedBack;
    Event<> OnBeforeDead;

    int TargetAgentId = 0;
    /// Of the shot that sent it after its target.
    Game::ShotType ShotType = Game::ShotType::Good;
    bool IsAbilityShot = false;
    /// Of any stroke, grey ones too.
    BallDeflectInfo LastDeflectInfo;

    Ref<Engine::SphereCollider> SphereCollider;
    Ref<BallEdgeController> EdgeController;

    /// Readies a new or reused ball, harmless and still, in front of the agent who is to strike it first.
    void Initialize(int targetAgentId);
    void Activate();
    void DisableCollision() { SphereCollider->SetEnabled(false); }
    /// True if the agent is on the team that the ball was after, so that it is now after somebody else.
    bool Deflect(const BallDeflectInfo& info);
    /// Ends it, once.
    void Clear();

    /// From `Clear` until it is initialized again.
    bool HasEnded() const { return _hasEnded; }
    /// In play, and not carried by an ability.
    bool CanBeStruck() const { return SphereCollider->IsActiveAndEnabled(); }
    Vec3 GetPosition() const { return GetNode().GetPosition(); }
    float GetRadius() const { return SphereCollider->radius; }
    Vec3 GetDirection() const { return _direction; }
    void SetDirection(Vec3 direction) { _direction = Math::Normalized(direction); }

    /// Made on first use, with the start values.
    Combat::StatProvider& GetStatProvider(Node& owner);
    /// The shot source's.
    const Combat::StatProvider& GetCurrentStatProvider() const;
    float GetAttack() const { return GetCurrentStatProvider().GetStatValue(_settings->AtkStat); }
    /// Before `MaxSpeed` limits it.
    float GetUnlimitedSpeed() const;

    // An owned stat changes for the shot source alone, any other for everybody.
    void SetStat(const Combat::StatData* stat, float value);
    void ChangeStat(const Combat::StatData* stat, float delta);
    /// For everybody, now and whenever the ball is reused.
    void SetStartStat(const Combat::StatData* stat, float value);

    /// The returns since it was initialized, the serve included.
    int GetTotalDeflectCount() const;
    int GetDeflectCountForAgent(int agentId) const { return _deflectCounts.GetOr(agentId, 0); }

    void Awake() override;

private:
    struct OwnedStatProvider {
        Ref<Node> Owner;
        Combat::StatProvider StatProvider;
    };

    void Return(const BallDeflectInfo& info);
    float GetAttackGain(int hitterId, Game::ShotType shotType) const;
    void ResetStats(Combat::StatProvider& provider) const;
    template <class Write>
    void WriteStat(const Combat::StatData* stat, Write write);
    void OnTouch(Collider& other);

    Inject<IBallTargets> _agents{this};
    Inject<const BallSettingsData> _settings{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<ITargetManager> _targetManager{this};

    Combat::StatProvider _startStatProvider;
    /// Others keep references to these, so they must not move.
    std::deque<OwnedStatProvider> _statProviders;
    /// One of those; null until the ball is initialized.
    Combat::StatProvider* _shotSourceStats = nullptr;
    /// By agent id.
    OrderedMap<int, int> _deflectCounts;
    Vec3 _direction;
    bool _hasEnded = false;

    DESCRIBE(BallController, (Component), SphereCollider, EdgeController, _startStatProvider)
};

} // namespace Game
