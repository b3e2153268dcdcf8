/*
 * Turns a preview's model by horizontal drags and brings it back afterwards. Enabling ties it to
 * one background controller and subscribes to the drag events, and disabling undoes both. During a
 * drag the drag handler sets the velocity and turns the model. After release the per-frame update
 * lets that same velocity decay, while a routine watches it and finally asks the controller to
 * rotate back.
 */
#include "rewards/customization/previews/BackgroundRotateController.h"

#include "engine/platform/window/Display.h"
#include "rewards/customization/previews/BackgroundController.h"

namespace Main {

namespace {

/// Slower than this, in degrees a second, the model is taken to be still.
constexpr float SettledVelocity = 0.5f;

} // namespace

void BackgroundRotateController::Awake() {
    _screenWidth = System<Display>().GetSize().x;
}

void BackgroundRotateController::Enable(BackgroundController& backgroundController) {
    if (_isEnabled)
        return;
    _velocity = 0;
    _isDragging = false;
    _isEnabled = true;
    _backgroundController = &backgroundController;
    uiPointerHandler->OnBeginDragEvent.Subscribe(this, &BackgroundRotateController::OnBeginDrag);
    uiPointerHandler->OnDragEvent.Subscribe(this, &BackgroundRotateController::OnDrag);
    uiPointerHandler->OnEndDragEvent.Subscribe(this, &BackgroundRotateController::OnEndDrag);
}

// Does nothing when not enabled, so destruction can call it in either state.
void BackgroundRotateController::Disable() {
    if (!_isEnabled)
        return;
    _velocity = 0;
    _isEnabled = false;
    _isDragging = false;
    _backgroundController = nullptr;
    _rotateBack.Stop();
    uiPointerHandler.Unsubscribe(&Shop::UI::UIDragHandler::OnBeginDragEvent, this);
    uiPointerHandler.Unsubscribe(&Shop::UI::UIDragHandler::OnDragEvent, this);
    uiPointerHandler.Unsubscribe(&Shop::UI::UIDragHandler::OnEndDragEvent, this);
}

void BackgroundRotateController::OnDestroy() {
    Disable();
}

void BackgroundRotateController::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    // A new touch cancels a turn back that is still waiting for its moment.
    _rotateBack.Stop();
}

// A swipe to the right turns the model's face to the right, by as much on any screen.
void BackgroundRotateController::OnDrag(const PointerEvent& event) {
    if (!_isEnabled || !_backgroundController || !_isDragging)
        return;
    // With a speed of 10, a move of 20 pixels on a screen 1170 wide gives 10 * 20 / 1170 * -1170 =
    // -200 degrees a second, and so does a move of 40 pixels on one 2340 wide.
    _velocity = speed * event.delta.x / static_cast<float>(_screenWidth) * -REFERENCE_SCREEN_WIDTH;
    _backgroundController->Rotate(_velocity * Time::GetDeltaTime());
}

void BackgroundRotateController::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
    _rotateBack.Stop();
    _rotateBack = StartRoutine(RotateBackWhenSettled());
}

Routine BackgroundRotateController::RotateBackWhenSettled() {
    // The delay counts from when the model has settled, not from when the finger lets go.
    co_await Wait::Until([this] { return std::abs(_velocity) < SettledVelocity; });
    co_await Wait::Seconds(rotateBackDelay);
    if (_backgroundController)
        _backgroundController->RotateBack(rotateBackDuration, rotateBackEase);
}

// The model coasts to a stop after the finger lets go.
void BackgroundRotateController::Update() {
    // While the finger drags, the drag handler does the turning, and turning here too would count
    // the velocity twice.
    if (!_isEnabled || !_backgroundController || _isDragging)
        return;
    const float deltaTime = Time::GetDeltaTime();
    // The clamp keeps a very long frame from carrying the velocity past zero, which would send the
    // model backwards.
    _velocity = std::lerp(_velocity, 0.0f, std::clamp(deltaTime * inertia, 0.0f, 1.0f));
    if (std::abs(_velocity) >= SettledVelocity)
        _backgroundController->Rotate(_velocity * deltaTime);
}

} // namespace Main
