#pragma once

#include "app/Prelude.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/CutOutMask.h"

namespace Main {

/// Dims a screen but for the one control that the player is to press, and points a finger at it. The hole follows
/// the control as it moves, and touches reach the control through it.
///
///     <Include template="screens/parts/MaskTutorial" id="chestTutorial" active="false"/>
///
/// A screen switches the overlay on, then calls `FitTo`; switching it off ends the lesson.
class MaskTutorialController : public Component {
public:
    /// The finger lies on the target's middle, moved by the offset in canvas units.
    void FitTo(RectTransform& target, bool showFinger, Vec2 fingerOffset = {});

    void LateUpdate() override;

private:
    void PlaceFinger();

    Ref<CutOutMask> unmask;
    Ref<RectTransform> finger;

    Ref<RectTransform> _target;
    Vec2 _fingerOffset;

    DESCRIBE(MaskTutorialController, (Component), unmask, finger)
};

} // namespace Main
