#pragma once

#include "match/agents/AgentController.h"
#include "match/balls/BallController.h"
#include "match/serve/ServeSettingsData.h"

namespace Game {

struct ServeInfo {
    float NormalizedStrength = 0;
    Ref<BallController> Target;
};

/// Makes an agent's serves. The server is safe from `PrepareServe` until the ball has left its ring, and gets its
/// controls back by itself.
class AgentServeController final : public Component {
public:
    Event<> OnPrepare;
    /// Its input has begun to decide.
    Event<> OnServeBegin;
    Event<const ServeInfo&> OnServe;
    Event<> OnEndServe;
    /// Its last serve has been returned, or the ball has ended.
    Event<> OnServeAnswered;

    /// The loadout's, or else the default one.
    const ServeData& GetServeData() const;

    void PrepareServe();
    void BeginServe() { OnServeBegin.Raise(); }
    void Serve(BallController& target, float normalizedStrength, std::optional<Vec3> direction = {});
    /// For the end of a match: the controls that a serve has yet to give back stay off.
    void EndServe();

private:
    void Boost(BallController& ball, float normalizedStrength);
    void EndBoostOnAnswer(BallController& ball);
    void EndBoost();
    Routine RestoreSwing();
    Routine RestoreMovement(Ref<BallController> ball);

    Inject<const ServeSettingsData> _settings{this};
    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<const BallSettingsData> _ballSettings{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Ref<AgentController> _agent;

    Combat::SharedStatModifier _speedModifier;
    Ref<BallController> _boostedBall;

    DESCRIBE(AgentServeController, (Component), _agent)
};

} // namespace Game
