/*
 * Loads a character's costume onto a stand, hands it its weapon and swaps it for the stand's
 * silhouette. The load is asynchronous, so the silhouette stays until the model is there. Awake
 * puts the existing nodes on the stage's layer, and each new model repeats that.
 */
#include "match_modes/common/CharacterStage.h"

#include "content/models/CharacterTemplates.h"
#include "rewards/customization/CosmeticData.h"

namespace Game {

void CharacterStage::Awake() {
    SpreadLayer();
}

// The info is taken by value, so that it outlives the wait for the model.
Task<Ref<Content::CharacterModelController>> CharacterStage::CreateCharacterModelAsync(std::size_t stand,
                                                                                       AgentInfo info) {
    const auto* costume = info.CostumeData ? info.CostumeData : _customizationDatabase->defaultCostume;
    const Template* source = co_await Content::LoadCharacterTemplate(
        _models, costume->UIModelAsset, _customizationDatabase->defaultCostume->UIModelAsset);
    // The silhouette is left standing in this case.
    if (!source)
        co_return nullptr;

    const auto model = source->Instantiate(_modelRoots.at(stand))->GetComponent<Content::CharacterModelController>();
    if (info.WeaponTemplate)
        info.WeaponTemplate->Instantiate(model->GetWeaponRoot());
    // Has to follow both instantiations, as the new nodes were not there when Awake spread the
    // layer.
    SpreadLayer();
    ClearPlaceholders(stand);
    co_return model;
}

void CharacterStage::SpreadLayer() const {
    GetNode().ForEachNode([layer = GetNode().layer](Node& node) { node.layer = layer; });
}

} // namespace Game
