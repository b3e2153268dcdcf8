#pragma once

#include "match/ai/AiShootTargetManager.h"
#include "match/balls/IBallManager.h"
#include "match/input/IAgentShootInput.h"

namespace Game {

/// The computer's swing. It always swings as a ball enters its ring; how good the stroke is, and whether it connects at
/// all, is drawn by lot from its skill.
class AiShootInputController final : public IAgentShootInput {
public:
    bool MissEnabled = true;

    void Awake() override;
    void Update() override;
    void OnDisable() override { _cooldown = 0; }

private:
    bool IsInReach(const BallController& ball) const;
    void Strike(BallController& ball);
    /// Nothing for a miss.
    std::optional<float> TryGetNormalizedDistance(const BallController& ball) const;
    float DrawDistance(const BallController& ball) const;
    bool RollMiss(const BallController& ball) const;
    float GetSkill() const { return _agent->AgentInfo.SkillLevel; }

    Inject<IBallManager> _ballManager{this};
    Inject<const AiSettingsData> _settings{this};
    Inject<const AgentSettingsData> _agentSettings{this};
    Inject<AiShootTargetManager> _aim{this};

    IBallManager::Balls _targetsInRange;
    float _cooldown = 0;

    DESCRIBE(AiShootInputController, (IAgentShootInput), MissEnabled)
};

} // namespace Game
