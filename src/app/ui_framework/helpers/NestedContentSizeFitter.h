#pragma once

#include "app/Prelude.h"
#include "engine/ui/RectTransform.h"

namespace Zemi::UI {

enum class FitMode { Unconstrained, MinSize, PreferredSize, LimitedPreferredSize };
DESCRIBE_ENUM(FitMode, Unconstrained, MinSize, PreferredSize, LimitedPreferredSize)

/// Sizes its rectangle by what another needs, as a scroll view that grows with its content up to a limit. A rectangle
/// that only has to fit its own children does that by itself.
class NestedContentSizeFitter : public Component {
public:
    Ref<RectTransform> reference;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    /// For `LimitedPreferredSize`: the most that the reference counts for, and what is then added.
    Vec2 limit{200};
    Vec2 allowance;

    void LateUpdate() override;

    DESCRIBE(NestedContentSizeFitter, (Component), reference, horizontalFit, verticalFit, limit, allowance)
};

} // namespace Zemi::UI
