/*
 * Maps progress within a stretch onto the whole bar, so that half of 0.8 to 1 fills it to 0.9, and
 * replaces any glide still under way.
 */
#include "app/shell/loading/ProgressBar.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Loading {

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
    Tweens::Kill(_filler);
    Tweens::FillTo(_filler, Math::Clamp01(Math::Lerp(begin, end, percentage)), _fillDuration).SetEase(Ease::Linear);
}

} // namespace Loading
