#pragma once

#include "app/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/render/cameras/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/RawImage.h"

// clang-format off
namespace Combat { class GearSave; class GearUtility; }
namespace Content { class CharacterModelController; }
namespace CustomizationSystem { struct CosmeticData; }
// clang-format on

namespace Main {

class BackgroundRenderTextureHolder;

/// A little 3D scene of the menu, seen by a camera of its own that draws into a shared texture: the player's character,
/// a costume, a trail. It is off, with its camera switched off, until a screen turns it on with the image that shows
/// it, and off again when that screen closes.
///
/// Screens stack, and one may borrow the preview that a screen beneath it shows (a reward's reveal over the season
/// pass). The screen that turned it on last is the one seen; when it turns it off, the screen beneath sees again what
/// it showed, with no work of its own.
class BackgroundController : public Component, public IInjectionReady {
public:
    /// Null until there.
    virtual BackgroundRenderTextureHolder* GetHolder() const = 0;
    /// Null until the texture's holder is there.
    Ref<RenderTexture> GetRenderTexture() const;

    bool GetStatus() const { return _status; }
    bool IsReady() const { return _isReady; }

    /// On: draws into the texture for this image, above any other screen that shows it, and gives the image that
    /// texture as soon as there is one. Off: ends this image's showing, or with no image the last one begun; the
    /// camera stops once no showing is left, and otherwise the one beneath is seen again as it was.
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
    /// What the showing that is seen shows from now on, so that it comes back when a screen above it lets go.
    void RememberShown(const CustomizationSystem::CosmeticData* item);
    /// What was asked for last, whoever asked.
    const CustomizationSystem::CosmeticData* GetShownItem() const { return _shownItem; }
    /// Brings back what a showing showed, and sets it going, when the screen above it has let go; the screen above has
    /// stopped what it set going before it lets go.
    virtual void ShowAgain(const CustomizationSystem::CosmeticData& /*item*/) {}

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
    /// A screen that shows this preview, and what it shows in it.
    struct Showing {
        Ref<RawImage> image;
        const CustomizationSystem::CosmeticData* item = nullptr;

        /// Its screen went without turning it off.
        bool IsGone() const { return image != Ref<RawImage>{} && !image; }
    };

    void BeginShowing(Ref<RawImage> previewImage);
    void EndShowing(const Ref<RawImage>& previewImage);
    void TurnCamera(bool status, Ref<RawImage> previewImage);
    Routine AssignTextureWhenThere(Ref<RawImage> previewImage);
    void OnGearEquipped();

    Inject<Combat::GearSave> _gearSave{this};
    Inject<Combat::GearUtility> _gearUtility{this};

    Ref<Node> _weaponInstance;
    bool _status = false;
    /// The screens that show it, the one seen last.
    std::vector<Showing> _showings;
    const CustomizationSystem::CosmeticData* _shownItem = nullptr;
    Tween _tween;

    DESCRIBE(BackgroundController, (Component), modelRoot, previewCamera, defaultWeaponTemplate)
};

} // namespace Main
