/*
 * Moves its rectangle from `start` to `end` at an even pace, rests and repeats without end; only x
 * changes, as y is read once and kept.
 */
#include "app/shell/loading/ProgressBarShineEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Loading {

void ProgressBarShineEffect::Start() {
    const Ref<RectTransform> rect = GetNode().GetComponent<RectTransform>();
    const auto moveTo = [rect, y = rect->GetAnchoredPosition().y](float x) { rect->SetAnchoredPosition({x, y}); };
    // With the default values a round lasts 0.75 + 0.15 = 0.9 seconds.
    Tweens::Sequence(this)
        .Append(Tweens::Between(rect, start, end, traverseDuration, moveTo).SetEase(Ease::Linear))
        .AppendInterval(loopDelay)
        .SetLoops(LoopForever);
}

} // namespace Loading
