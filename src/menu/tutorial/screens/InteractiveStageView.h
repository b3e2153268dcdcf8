#pragma once

#include "app/Prelude.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/FilledGraphic.h"

namespace Main {

/// The card of one hands-on lesson: what to do, a meter that fills as the player does it, and a tick when it is done.
class InteractiveStageView : public Component {
public:
    /// From 0 to 1.
    void UpdateProgress(float progress) { meter->fillAmount = Math::Clamp01(progress); }
    /// Pops the tick in, lets it be seen, then fades the card out.
    Routine MarkComplete();

    void Awake() override;

private:
    Ref<CanvasGroup> canvasGroup;
    Ref<FilledGraphic> meter;
    Ref<Node> checkmark;

    DESCRIBE(InteractiveStageView, (Component), canvasGroup, meter, checkmark)
};

} // namespace Main
