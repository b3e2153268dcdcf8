#pragma once

#include "app/ui_framework/relays/UIDragHandler.h"
#include "engine/tween/Ease.h"

namespace Main {

class BackgroundController;

/// Lets the player spin a preview with a finger. It keeps turning a little after the finger lets go, then turns back
/// to face the player.
class BackgroundRotateController : public Component {
public:
    /// The screen width for which `speed` was tuned: on any other the same swipe turns the model as far.
    static constexpr float REFERENCE_SCREEN_WIDTH = 1170;

    /// Does nothing when it is already attached to a preview.
    void Enable(BackgroundController& backgroundController);
    void Disable();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    Routine RotateBackWhenSettled();

    Ref<Shop::UI::UIDragHandler> uiPointerHandler;
    float speed = 10;
    float inertia = 1;
    float rotateBackDelay = 2;
    float rotateBackDuration = 1;
    Ease rotateBackEase = Ease::InOutQuad;

    Ref<BackgroundController> _backgroundController;
    /// Degrees a second.
    float _velocity = 0;
    bool _isEnabled = false;
    bool _isDragging = false;
    int _screenWidth = 0;
    RoutineHandle _rotateBack;

    DESCRIBE(BackgroundRotateController, (Component), uiPointerHandler, speed, inertia, rotateBackDelay,
             rotateBackDuration, rotateBackEase)
};

} // namespace Main
