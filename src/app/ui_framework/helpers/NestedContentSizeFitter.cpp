/*
 * On each late update, sizes the node's own rectangle from what the reference measures, on the
 * axes that are not unconstrained.
 */
#include "app/ui_framework/helpers/NestedContentSizeFitter.h"

namespace Zemi::UI {

namespace {

Length Fit(FitMode mode, float minimum, float preferred, float limit, float allowance) {
    // The allowance comes after the cap, so the result can exceed the limit: preferred 260, limit
    // 200 and allowance 10 give 210.
    if (mode == FitMode::LimitedPreferredSize)
        return Length::Fixed(std::min(preferred, limit) + allowance);
    return Length::Fixed(mode == FitMode::MinSize ? minimum : preferred);
}

} // namespace

void NestedContentSizeFitter::LateUpdate() {
    if (!reference)
        return;
    RectTransform& rect = *GetNode().GetOrAddComponent<RectTransform>();
    if (horizontalFit != FitMode::Unconstrained) {
        rect.SetWidth(Fit(horizontalFit, reference->GetMinimum(Orientation::Horizontal), reference->MeasureWidth(),
                          limit.x, allowance.x));
    }
    // The height is measured for the width that the reference has now.
    if (verticalFit != FitMode::Unconstrained) {
        rect.SetHeight(Fit(verticalFit, reference->GetMinimum(Orientation::Vertical),
                           reference->MeasureHeight(reference->GetSize().x), limit.y, allowance.y));
    }
}

} // namespace Zemi::UI
