#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/render/cameras/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/RawImage.h"

// clang-format off
namespace Combat { class GearSave; class GearUtility; }
namespace Content { class CharacterModelController; }
// clang-format on

namespace Main {

class BackgroundRenderTextureHolder;

/// A little 3D scene of the menu, seen by a camera of its own that draws into a shared texture: the player's character,
/// a costume, a trail. It is off, with its camera switched off, until a screen turns it on with the image that shows
/// it, and off again when that screen closes.
class BackgroundController : public Component, public IInjectionReady {
public:
    /// Null until there.
    virtual BackgroundRenderTextureHolder* GetHolder() const = 0;
    /// Null until the texture's holder is there.
    Ref<RenderTexture> GetRenderTexture() const;

    bool GetStatus() const { return _status; }
    bool IsReady() const { return _isReady; }

    /// Draws into the texture while on, and gives the image that texture as soon as there is one.
    void SetStatus(bool status, Ref<RawImage> previewImage = {});
    /// Turns the model about its own up axis, by degrees. Does nothing while off.
    void Rotate(float rotateAmount);
    /// Turns the model back to where it started.
    void RotateBack(float duration, Ease ease);
    /// The character's, or absent while none is loaded.
    Ref<Animator> GetModelAnimator() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    /// Puts whatever was added under the model root on the preview's layer, which only its own camera sees.
    void SpreadLayer() const { SpreadLayer(*modelRoot); }
    /// The same for a node kept elsewhere.
    void SpreadLayer(Node& node) const;

    /// From then on the character holds whatever weapon the player equips.
    void FollowEquippedWeapon();
    /// Puts the equipped weapon in the hand of the character that is there once the gear is known.
    Routine UpdateEquippedWeapon();

    Ref<Node> modelRoot;
    Ref<Camera> previewCamera;
    /// Worn when no weapon is equipped.
    const Template* defaultWeaponTemplate = nullptr;
    /// The player's character, for the previews that show one.
    Ref<Content::CharacterModelController> _modelInstance;
    bool _isReady = false;

private:
    Routine AssignTextureWhenThere(bool status, Ref<RawImage> previewImage);
    void OnGearEquipped();

    Inject<Combat::GearSave> _gearSave{this};
    Inject<Combat::GearUtility> _gearUtility{this};

    Ref<Node> _weaponInstance;
    bool _status = false;
    Tween _tween;

    DESCRIBE(BackgroundController, (Component), modelRoot, previewCamera, defaultWeaponTemplate)
};

} // namespace Main
