/*
 * Keeps a character model in the preview scene and replaces it when another costume is asked for.
 * The worn costume, a screen's choice and a costume given back by ShowAgain all go through
 * UpdateCharacterModelAsync, which records the request, sets the platform's material and then
 * loads the model. Loads can overlap, so that record decides after the wait whether a loaded model
 * is still wanted.
 */
#include "rewards/customization/previews/BackgroundControllerCostume.h"

#include "content/models/CharacterModelController.h"
#include "content/models/CharacterTemplates.h"
#include "content/models/SilhouetteModelController.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"

namespace Main {

using CustomizationSystem::CostumeData;

BackgroundRenderTextureHolder* BackgroundControllerCostume::GetHolder() const {
    return _renderTextureHolder.Get();
}

void BackgroundControllerCostume::OnReady() {
    StartRoutine(StartWhenServiceReady());
}

Routine BackgroundControllerCostume::StartWhenServiceReady() {
    co_await Wait::Until([this] { return _customizationService->IsReady(); });
    _activeCostume = _customizationService->GetActiveCostume();
    // Kept rather than forgotten, so that a screen can wait for the first model; later loads leave
    // this task as it is.
    _modelLoadingTask = UpdateCharacterModelAsync(_activeCostume);
    FollowEquippedWeapon();
    _customizationService->OnActiveCostumeChanged.Subscribe(this, &BackgroundControllerCostume::OnActiveCostumeChanged);
    _isReady = true;
}

void BackgroundControllerCostume::OnActiveCostumeChanged(const std::string& id) {
    if (_activeCostume && _activeCostume->Id == id)
        return;
    _activeCostume = _customizationService->GetActiveCostume();
    UpdateCharacterModelAsync(_activeCostume).Forget();
}

Task<> BackgroundControllerCostume::UpdateCharacterModelAsync(const CostumeData* costume) {
    if (!costume)
        costume = _customizationDatabase->defaultCostume;
    // Recorded before the load starts, because CreateCharacterModelAsync compares its costume with
    // this record once the template has come.
    RememberShown(costume);
    ShowPlatformOf(*costume);
    co_await CreateCharacterModelAsync(costume);
}

void BackgroundControllerCostume::ShowAgain(const CustomizationSystem::CosmeticData& item) {
    const auto* costume = dynamic_cast<const CostumeData*>(&item);
    // If the screen above asked for the same costume last, its model needs no second load.
    if (costume && costume != GetShownItem())
        UpdateCharacterModelAsync(costume).Forget();
}

void BackgroundControllerCostume::ShowPlatformOf(const CostumeData& costume) {
    if (!platform)
        return;
    // A rarity without an entry leaves the platform in the material it had before.
    if (const auto* material = platformMaterials.Find(costume.Rarity))
        platform->material = *material;
}

Task<> BackgroundControllerCostume::CreateCharacterModelAsync(const CostumeData* costume) {
    if (silhouetteModelController)
        silhouetteModelController->EnableSilhouette();
    if (_modelInstance)
        _modelInstance->GetNode().Destroy();
    const Template* source = co_await Content::LoadCharacterTemplate(
        _models, costume->UIModelAsset, _customizationDatabase->defaultCostume->UIModelAsset);
    if (!source)
        co_return; // The silhouette stands in for it.
    // A costume that has to download can come after one asked for later, such as the season's costume given back by
    // a reveal that closed before its own had come: the costume asked for last is the one that stays.
    if (costume != GetShownItem())
        co_return;

    // Another load may have put a model here during the wait: with A, B and A asked for in turn,
    // both loads of A pass the check above, and the later one to finish replaces the other's
    // model.
    if (_modelInstance)
        _modelInstance->GetNode().Destroy();
    if (silhouetteModelController)
        silhouetteModelController->DisableSilhouette();
    _modelInstance = source->Instantiate(modelRoot)->GetComponent<Content::CharacterModelController>();
    SpreadLayer();
    if (_modelInstance)
        StartRoutine(UpdateEquippedWeapon());
}

} // namespace Main
