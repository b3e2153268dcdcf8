#pragma once

#include "app/Prelude.h"
#include "content/models/CharacterModelController.h"
#include "content/models/SilhouetteModelController.h"
#include "match/agents/AgentInfo.h"

namespace Content {
class AddressableCharacterModelControllerProvider;
}
namespace CustomizationSystem {
struct CustomizationDatabase;
}

namespace Game {

/// A backdrop with a camera and stands of its own, which takes the arena's place on screen while it is active. All that
/// is on it goes on its root's layer, the only one that its camera sees.
class CharacterStage : public Component {
public:
    static constexpr std::size_t PlayerStand = 0;
    static constexpr std::size_t OpponentStand = 1;

    void Awake() override;

protected:
    /// Puts that costume and weapon in place of the stand's silhouette. Absent if no model arrives.
    Task<Ref<Content::CharacterModelController>> CreateCharacterModelAsync(std::size_t stand, AgentInfo info);

private:
    void ClearPlaceholders(std::size_t stand) const { _placeholderModels.at(stand)->DestroySilhouette(); }
    void SpreadLayer() const;

    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableCharacterModelControllerProvider> _models{this, WhileBound};

    std::vector<Ref<Node>> _modelRoots;
    std::vector<Ref<SilhouetteModelController>> _placeholderModels;

    DESCRIBE(CharacterStage, (Component), _modelRoots, _placeholderModels)
};

} // namespace Game
