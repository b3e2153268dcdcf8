#pragma once

#include "app/Prelude.h"
#include "combat/stats/StatProvider.h"
#include "engine/physics/colliders/Collider.h"
#include "match/IDamageable.h"
#include "match/agents/AgentInfo.h"
#include "match/agents/AgentSettingsData.h"

namespace Game {

class AgentManager;
class BallController;
struct BallSettingsData;

struct HitInfo {
    Ref<Node> Source;
};

struct SmashInfo {
    /// The ball or, after a fatal swing of one's own, the agent who had sent it.
    Ref<Node> Source;
};

struct ContactInfo {
    Ref<BallController> Target;
    float NormalizedDistance = 0;
};

struct AgentDeflectSuccessInfo {
    Game::ShotType ShotType = Game::ShotType::Good;
    std::optional<Vec3> Direction;
    Ref<BallController> Target;
};

/// A character in a match. It has the stats, judges swings and takes hits; its inputs decide when it swings, and its
/// views listen to the events.
class AgentController final : public Component, public IDamageable {
public:
    Event<> OnShootBegin;
    /// A swing has met a ball, whoever that was after.
    Event<const ContactInfo&> OnContact;
    /// It has returned a ball that was after its team, and lived.
    Event<const AgentDeflectSuccessInfo&> OnDeflectSuccess;
    /// Every hit, even one that it shrugs off.
    Event<const HitInfo&> OnHit;
    Event<const SmashInfo&> OnSmashed;

    /// The live values; `Hp` is its health now.
    Combat::StatProvider StatProvider;
    Combat::StatProvider StartStatProvider;
    Game::AgentInfo AgentInfo;

    Ref<Collider> HitCollider;
    Ref<Node> HpBarTarget;

    /// Balls that touch it hit it.
    bool HitEnabled = true;
    /// A hit does more than raise `OnHit`.
    bool HitReactEnabled = true;
    bool DamageEnabled = true;
    bool CanGetSmashed = true;
    bool IsSmashed = false;

    /// It has health left. This hides `Object::IsAlive`: whether the component is still there is a `Ref`'s to say.
    bool IsAlive() const;
    bool IsActive() const { return IsAlive() && !IsSmashed; }
    int GetId() const;
    Vec3 GetPosition() const { return _origin->GetPosition(); }
    float GetCurrentPlayerScale() const { return _rootModel->GetLocalScale().x; }
    /// The inner and outer radius of its swing ring, which grows with it.
    FloatRange GetRadiusRange() const;
    float GetFlattenDistance(const BallController& ball) const;
    /// Seconds between its swings.
    float GetShootCooldown() const;

    /// Sets the live value too.
    void SetStartStat(const Combat::StatData* stat, float value);
    void BeginShoot() { OnShootBegin.Raise(); }
    /// Strikes the ball, and pays for a late swing or a poor answer to a perfect shot.
    void ValidateDeflection(BallController& ball, float normalizedDistance, std::optional<Vec3> direction = {});
    void Hit(const DamageInfo& info);
    void Reset() { IsSmashed = false; }

    void Start() override;

private:
    DamageInfo GetPenalty(ShotType incoming, ShotType answer, float ballAttack) const;

    Inject<const AgentSettingsData> _settings{this};
    Inject<AgentManager> _agentManager{this};
    Inject<const BallSettingsData> _ballSettings{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};

    Ref<Node> _rootModel;
    Ref<Node> _origin;

    DESCRIBE(AgentController, (Component), _rootModel, _origin, HitCollider, HpBarTarget, HitEnabled, HitReactEnabled,
             DamageEnabled, CanGetSmashed)
};

} // namespace Game
