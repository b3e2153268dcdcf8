#pragma once

#include "app/Prelude.h"
#include "match/agents/AgentController.h"

// clang-format off
namespace App { class DecalController; }
namespace CustomizationSystem { struct CustomizationDatabase; struct SmashFXData; }
// clang-format on

namespace Game {

/// Shows a smash with the effect of whoever dealt it. It stands beside the match's controller.
class SmashPresenter final : public Component {
public:
    /// An effect that hides the victim does so for that many seconds.
    void Present(AgentController& victim, const SmashInfo& info, float hiddenSeconds);

private:
    const CustomizationSystem::SmashFXData* FindEffect(const SmashInfo& info) const;
    void ProjectDecal(Vec3 position, const CustomizationSystem::SmashFXData& effect);
    Routine HideModel(Ref<AgentController> victim, float seconds);

    Inject<AgentManager> _agentManager{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};

    /// Made for the first decal, and used for them all.
    Ref<DecalController> _decalController;

    DESCRIBE(SmashPresenter, (Component))
};

} // namespace Game
