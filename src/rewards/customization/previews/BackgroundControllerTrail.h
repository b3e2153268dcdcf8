#pragma once

#include "engine/animation/Animator.h"
#include "rewards/customization/CosmeticData.h"
#include "rewards/customization/previews/BackgroundController.h"

// clang-format off
namespace Content { class AddressableCharacterModelControllerProvider; }
namespace CustomizationSystem { class CustomizationService; struct CustomizationDatabase; }
// clang-format on

namespace Main {

class BackgroundRenderTextureHolder;

/// The player's character, in its match model, running round a loop with a trail behind it. It wears the costume that
/// the player wears and the trail that a screen asks for, the worn one until then.
class BackgroundControllerTrail final : public BackgroundController {
public:
    BackgroundRenderTextureHolder* GetHolder() const override { return _renderTextureHolder.Get(); }

    /// Sets the character running round the loop, or stops it where the loop starts.
    void SetActiveTrail(bool active);
    /// Any trail, owned or not. Nothing happens before the character is there, but the trail shows once it is.
    void UpdateTrail(const CustomizationSystem::TrailData* trail);

    void OnReady() override;
    void OnDestroy() override;

protected:
    void ShowAgain(const CustomizationSystem::CosmeticData& item) override;

private:
    Routine StartWhenServiceReady();
    Task<> UpdateCharacterModelAsync(const CustomizationSystem::CostumeData* costume);
    void OnActiveCostumeChanged(const std::string& id);
    void OnActiveTrailChanged(const std::string& id);
    void StartRunning();
    void ShowRunning() const;

    Inject<CustomizationSystem::CustomizationService> _customizationService{this};
    Inject<const CustomizationSystem::CustomizationDatabase> _customizationDatabase{this};
    Inject<Content::AddressableCharacterModelControllerProvider> _models{this, WhileBound};
    Inject<BackgroundRenderTextureHolder> _renderTextureHolder{this, "Trails"};

    /// The loop, local to the parent of `rotationRoot`.
    std::vector<Vec3> waypoints;
    /// Goes round the loop, facing the way it goes; the model root is inside it.
    Ref<Node> rotationRoot;
    /// Units a second round the loop, and how fast the character's legs go.
    float speed = 4;

    Ref<Node> _trailInstance;
    const CustomizationSystem::CostumeData* _activeCostume = nullptr;
    /// The worn trail, as this preview last heard of it.
    const CustomizationSystem::TrailData* _activeTrail = nullptr;
    /// What the character wears now, which a screen may have chosen.
    const CustomizationSystem::TrailData* _shownTrail = nullptr;
    bool _trailActive = false;
    Tween _pathTween;

    DESCRIBE(BackgroundControllerTrail, (BackgroundController), waypoints, rotationRoot, speed)
};

} // namespace Main
