/*
 * Hides an overlay at first, then answers each smash of the current agent by making it opaque at
 * once and fading it out.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "match/agents/AgentManager.h"

namespace Game {

/// Flashes the whole screen when the player is smashed.
class DamageOverlayController final : public Component {
public:
    void Awake() override { _overlay->alpha = 0; }
    void Start() override { _agentManager->Current->OnSmashed.Subscribe(this, &DamageOverlayController::Flash); }

private:
    void Flash() {
        // A fade left from an earlier smash would go on lowering the alpha against the new one.
        Tweens::Kill(_overlay);
        _overlay->alpha = 1;
        Tweens::Fade(_overlay, 0, _duration).SetEase(_ease);
    }

    Inject<AgentManager> _agentManager{this};

    Ref<CanvasGroup> _overlay;
    float _duration = 0.3f;
    Ease _ease = Ease::InQuart;

    DESCRIBE(DamageOverlayController, (Component), _overlay, _duration, _ease)
};

} // namespace Game
