#include "rewards/customization/previews/BackgroundController.h"

#include "combat/gear/GearSave.h"
#include "combat/gear/GearUtility.h"
#include "content/models/CharacterModelController.h"
#include "engine/tween/Tweens.h"
#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"
#include "rewards/customization/previews/PreviewWeapon.h"

namespace Main {

void BackgroundController::Awake() {
    previewCamera->SetEnabled(false);
    _status = false;
}

Ref<RenderTexture> BackgroundController::GetRenderTexture() const {
    const BackgroundRenderTextureHolder* holder = GetHolder();
    return holder ? holder->GetRenderTexture() : nullptr;
}

// The texture outlives the menu; the renderer takes its memory back once nothing draws into it or shows it.
void BackgroundController::OnDestroy() {
    _tween.Kill();
}

void BackgroundController::SetStatus(bool status, Ref<RawImage> previewImage) {
    std::erase_if(_showings, [](const Showing& showing) { return showing.IsGone(); });
    if (status) {
        BeginShowing(previewImage);
        TurnCamera(true, std::move(previewImage));
        return;
    }
    const bool wasSeen = _showings.empty() || !previewImage || _showings.back().image == previewImage;
    EndShowing(previewImage);
    if (_showings.empty()) {
        TurnCamera(false, std::move(previewImage));
        return;
    }
    // A screen beneath the one seen let go, or the menu is going with its stage: nothing on screen changes.
    if (!wasSeen || !GetNode().IsActiveInHierarchy())
        return;
    const Showing& beneath = _showings.back();
    TurnCamera(true, beneath.image);
    if (beneath.item)
        ShowAgain(*beneath.item);
}

// A screen that turns it on again comes to the top, showing what the preview shows until it asks for something else.
void BackgroundController::BeginShowing(Ref<RawImage> previewImage) {
    std::erase_if(_showings, [&](const Showing& showing) { return showing.image == previewImage; });
    _showings.push_back({.image = std::move(previewImage), .item = _shownItem});
}

void BackgroundController::EndShowing(const Ref<RawImage>& previewImage) {
    if (!previewImage) {
        if (!_showings.empty())
            _showings.pop_back();
        return;
    }
    std::erase_if(_showings, [&](const Showing& showing) { return showing.image == previewImage; });
}

void BackgroundController::RememberShown(const CustomizationSystem::CosmeticData* item) {
    _shownItem = item;
    if (!_showings.empty())
        _showings.back().item = item;
}

void BackgroundController::TurnCamera(bool status, Ref<RawImage> previewImage) {
    previewCamera->SetEnabled(status);
    // Switched off, it has nothing to wait for: the image keeps the texture it was given, and a screen torn down with
    // the menu, whose previews are off by then, switches it off in silence.
    if (status)
        StartRoutine(AssignTextureWhenThere(std::move(previewImage)));
    modelRoot->SetLocalRotation(Quat{});
    _status = status;
}

// The holders are made for the run, but a screen may open before the scene's binder has reached this preview.
Routine BackgroundController::AssignTextureWhenThere(Ref<RawImage> previewImage) {
    co_await Wait::Until([this] { return static_cast<bool>(GetRenderTexture()); });
    const Ref<RenderTexture> texture = GetRenderTexture();
    previewCamera->targetTexture = texture;
    if (previewImage) {
        GetHolder()->FitTo(previewImage->GetPixelSize());
        previewImage->texture = texture;
    }
}

void BackgroundController::Rotate(float rotateAmount) {
    if (!_status)
        return;
    _tween.Kill();
    modelRoot->SetLocalRotation(modelRoot->GetLocalRotation() * Math::AngleAxis(rotateAmount, Axis::Up));
}

// The menu's other cameras must never draw a preview's model, nor a preview camera the menu.
void BackgroundController::SpreadLayer(Node& node) const {
    node.ForEachNode([layer = modelRoot->layer](Node& each) { each.layer = layer; });
}

void BackgroundController::RotateBack(float duration, Ease ease) {
    _tween.Kill();
    _tween = Tweens::RotateLocal(modelRoot, Quat{}, duration).SetEase(ease);
}

Ref<Animator> BackgroundController::GetModelAnimator() const {
    return _modelInstance ? _modelInstance->GetAnimator() : nullptr;
}

void BackgroundController::FollowEquippedWeapon() {
    _gearSave->OnGearEquipped.Subscribe(this, &BackgroundController::OnGearEquipped);
}

void BackgroundController::OnGearEquipped() {
    StartRoutine(UpdateEquippedWeapon());
}

// The old weapon stays in hand while the gear is not yet known, and leaves in the same step as the new one comes. A
// destroyed node is drawn until the frame ends, so it leaves at once; one in the hand of a model that is on its way
// out goes with that model. Nothing is touched before the wait, so a preview that is switched off or torn down during
// it keeps the weapon it had: never an empty hand, and never two weapons in one.
Routine BackgroundController::UpdateEquippedWeapon() {
    co_await Wait::Until([this] { return _gearUtility->IsReady(); });
    if (!_modelInstance)
        co_return;
    const Template* weaponTemplate = PickPreviewWeapon(*_gearUtility, defaultWeaponTemplate);
    if (!weaponTemplate)
        co_return;
    const Ref<Node> hand = _modelInstance->GetWeaponRoot();
    if (_weaponInstance && _weaponInstance->GetParent() == hand)
        _weaponInstance->DestroyNow();
    _weaponInstance = weaponTemplate->Instantiate(hand);
    SpreadLayer();
}

} // namespace Main
