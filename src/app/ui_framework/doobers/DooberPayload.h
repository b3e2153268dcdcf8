#pragma once

#include "app/ui_framework/doobers/DooberElement.h"
#include "engine/render/cameras/Camera.h"

#include <any>

namespace Kto::UI {

/// One end of a flight.
struct DooberPlace {
    /// A `Ref<RectTransform>` or a pixel as `Vec2`; with a camera, a `Ref<Node>` or a `Vec3` of the world; or whatever
    /// else the panel has a provider for.
    std::any value;
    Ref<Camera> camera;
};

/// What a `DooberPanel` is to fly, and who hears of it. Once it is in flight it is either completed or cancelled.
struct DooberPayload {
    const Engine::Sprite* Sprite = nullptr;
    Vec2 Size;
    DooberPlace Origin;
    DooberPlace Target;
    /// The panel's default when empty.
    Prefab<DooberElement> Template;
    bool UpdateTargetEachFrame = false;

    /// For each icon, with the share of them that has arrived.
    Callback<float> DooberReachedTarget;
    Callback<> DooberCompleted;
    /// The panel was switched off first.
    Callback<> DooberCancelled;
};

} // namespace Kto::UI
