#pragma once

#include "content/models/AgentWeaponViewController.h"
#include "content/models/CharacterModelController.h"

namespace Game {

/// What an agent looks like: its model and its weapon, either of which may still be on its way.
class BaseAgentViewController : public Component {
public:
    Event<> OnActiveModelChanged;

    Ref<Content::CharacterModelController> ActiveModel;
    Ref<AgentWeaponViewController> Weapon;
    /// The weapon that was last asked for.
    const Template* WeaponToSpawn = nullptr;
    /// Its scale is the agent's size.
    Ref<Node> RootModel;

    /// Absent without a model.
    Ref<Animator> GetAnimator() const { return ActiveModel ? ActiveModel->GetAnimator() : nullptr; }
    /// Does nothing without a model.
    void PlayAnimation(std::string_view state, int layer = 0) const {
        if (const Ref<Animator> animator = GetAnimator())
            animator->Play(state, layer);
    }

    void ActiveModelChanged() { OnActiveModelChanged.Raise(); }

protected:
    Ref<Node> _modelParent;

    DESCRIBE(BaseAgentViewController, (Component), _modelParent, RootModel)
};

} // namespace Game
