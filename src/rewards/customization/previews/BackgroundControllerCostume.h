#pragma once

#include "content/models/SilhouetteModelController.h"
#include "engine/animation/Animator.h"
#include "engine/render/models/Material.h"
#include "engine/render/models/ModelRenderer.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/previews/BackgroundController.h"

// clang-format off
namespace Content { class AddressableCharacterModelControllerProvider; }
namespace CustomizationSystem { class CustomizationService; struct CustomizationDatabase; }
// clang-format on

namespace Main {

class BackgroundRenderTextureHolder;

/// A costume's menu model on a platform, with the weapon that the player has equipped. It starts with the costume
/// that the player wears and follows it, until a screen asks for another. A screen that borrowed it from one beneath
/// gives that screen its costume back when it lets go.
class BackgroundControllerCostume : public BackgroundController {
public:
    /// Shows any costume, owned or not. Of two loads that overlap, the one asked for last is seen.
    Task<> UpdateCharacterModelAsync(const CustomizationSystem::CostumeData* costume);
    /// The first load, for screens that wait for the character to be there.
    const Task<>& GetModelLoadingTask() const { return _modelLoadingTask; }

    void OnReady() override;

protected:
    BackgroundRenderTextureHolder* GetHolder() const override;
    void ShowAgain(const CustomizationSystem::CosmeticData& item) override;

private:
    Routine StartWhenServiceReady();
    Task<> CreateCharacterModelAsync(const CustomizationSystem::CostumeData* costume);
    void OnActiveCostumeChanged(const std::string& id);
    void ShowPlatformOf(const CustomizationSystem::CostumeData& costume);

    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableCharacterModelControllerProvider> _models{this, WhileBound};
    Inject<BackgroundRenderTextureHolder> _renderTextureHolder{this, "Costumes"};

    OptionalRef<ModelRenderer> platform;
    OptionalRef<Game::SilhouetteModelController> silhouetteModelController;
    OrderedMap<CustomizationSystem::CosmeticRarity, const Material*> platformMaterials;

    const CustomizationSystem::CostumeData* _activeCostume = nullptr;
    Task<> _modelLoadingTask = Task<>::Completed();

    DESCRIBE(BackgroundControllerCostume, (BackgroundController), platform, silhouetteModelController,
             platformMaterials)
};

} // namespace Main
