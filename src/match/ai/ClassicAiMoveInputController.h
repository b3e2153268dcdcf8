#pragma once

#include "match/ai/AiMovementSettingsData.h"
#include "match/ai/AiSettingsData.h"
#include "match/balls/BallManager.h"
#include "match/input/IAgentMoveInput.h"

namespace Game {

class ArenaManager;

/// The computer's footwork in a duel: it goes to meet a ball that is after it, and otherwise wanders about its half.
class ClassicAiMoveInputController final : public IAgentMoveInput {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Plan { None, Incoming, Outgoing };
    enum class Approach { None, Intercept, Seek };

    void OnBallDeflected();
    void RestAfterSwing();
    void SetSwingsSlowed(bool isSlowed);

    void MeetBall(const BallController& ball);
    void Wander(const BallController& ball);
    void Steer();
    void SeekInterceptionPoint(const BallController& ball);
    void RunAwayFromBall(const BallController& ball);
    void MoveTowardRandomPosition();
    Vec3 ClampToOwnSide(Vec3 point) const;
    Vec2 GetHalfCourt() const;

    Inject<ArenaManager> _arenaManager{this};
    Inject<BallManager> _ballManager{this};
    Inject<AgentManager> _agentManager{this};
    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<const AiSettingsData> _aiSettings{this};
    const AiMovementSettingsData* _aiMovementSettings = nullptr;

    Plan _plan = Plan::None;
    Approach _approach = Approach::None;
    /// Seconds until it next thinks about where to go.
    float _hesitation = 0;
    std::optional<Vec3> _destination;

    /// The strokes in a row that have sent the ball away from it, and the time of the last.
    int _selfDeflectCount = 0;
    double _lastOutgoingTime = 0;
    Combat::SharedStatModifier _shootCooldownModifier;

    DESCRIBE(ClassicAiMoveInputController, (IAgentMoveInput), _aiMovementSettings)
};

} // namespace Game
