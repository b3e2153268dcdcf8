#pragma once

#include "core/feedback/FeedbackData.h"
#include "engine/render/effects/GroundDecal.h"
#include "match/agents/AgentMovementController.h"
#include "match/balls/IBallManager.h"

namespace Game {

/// What only the player's agent shows: its swing ring, where it runs, where a shot would go, and how the last one went.
class PlayerViewController final : public Component {
public:
    void Awake() override;
    void Update() override;

private:
    void UpdateRadiusRangeView(FloatRange range);
    void OnDeflectSuccess(const AgentDeflectSuccessInfo& info);
    /// How far from the agent the stroke's flash reaches.
    float GetStrikeReach(const AgentDeflectSuccessInfo& info) const;
    float GetRingRadius(float normalizedDistance) const;

    Inject<const AgentSettingsData> _settings{this};
    Inject<IBallManager> _ballManager{this};
    Ref<AgentController> _agent;
    Ref<AgentMovementController> _movement;

    Ref<Node> _directionIndicator;
    /// One unit across, and stretched to the outer edge of the perfect band.
    Ref<Node> _radiusRangeView;
    Ref<GroundDecal> _perfectBand;
    OptionalRef<Node> _shootDirectionPreview;

    /// Two units across.
    Ref<Node> _deflectFeedbackFx;
    Ref<GroundDecal> _deflectedFeedbackRend;
    /// White for a shot that has none.
    OrderedMap<ShotType, Color> _deflectFeedbackColors;
    OrderedMap<ShotType, const FeedbackData*> _shotFeedback;
    const FeedbackData* _failFeedback = nullptr;

    FloatRange _currentRadiusRange;

    DESCRIBE(PlayerViewController, (Component), _agent, _movement, _directionIndicator, _radiusRangeView, _perfectBand,
             _shootDirectionPreview, _deflectFeedbackFx, _deflectedFeedbackRend, _deflectFeedbackColors, _shotFeedback,
             _failFeedback)
};

} // namespace Game
