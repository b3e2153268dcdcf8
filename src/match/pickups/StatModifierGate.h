#pragma once

#include "engine/physics/colliders/Collider.h"
#include "engine/render/effects/WorldText.h"
#include "match/ai/AiShootTargetManager.h"

namespace Combat {
struct StatDatabase;
}

namespace Game {

/// A gate that adds to the attack of a ball that flies through it, or takes from it.
class StatModifierGate final : public Component, public IAiShootTarget {
public:
    const Node& GetTransform() const override { return GetNode(); }

    void Awake() override;
    void OnEnable() override;

private:
    void OnTouch(Collider& other);
    void ChangeAttack(BallController& ball) const;
    void PlayActivation(Vec3 ballDirection) const;

    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<AiShootTargetManager> _aiShootTargetManager{this};

    Ref<Collider> _trigger;
    Ref<Node> _viewRoot;
    Ref<Node> _positiveView;
    Ref<Node> _negativeView;
    Ref<Node> _activateFX;
    Ref<WorldText> _text;
    float _activationCooldown = 0.3f;
    /// It draws one each time it is enabled.
    std::vector<int> _possibleModifiers;

    int _currentValue = 0;
    double _lastActivationTime = 0;

    DESCRIBE(StatModifierGate, (Component), _trigger, _viewRoot, _positiveView, _negativeView, _activateFX, _text,
             _activationCooldown, _possibleModifiers)
};

} // namespace Game
