#pragma once

#include "app/Prelude.h"
#include "engine/ui/UiComponent.h"

namespace Kto::UI {

enum class Rotation { Zero = 0, Ninety = 90, OneEighty = 180, TwoSeventy = 270 };
DESCRIBE_ENUM(Rotation, Zero, Ninety, OneEighty, TwoSeventy)

/// Turns what its rectangle shows clockwise, squeezed so that it still covers the same rectangle.
class UIRotate : public UiComponent {
public:
    void Affect(PaintState& state, const Rect& rect) const override {
        const Vec2 size = rect.GetSize();
        if (size.x <= 0 || size.y <= 0)
            return;
        const Vec2 center = _usePivot ? Vec2{} : rect.GetCenter();
        state.transform = state.transform * Affine2::From(center, 0, size) *
                          Affine2::From({}, -static_cast<float>(_turn), Vec2{1}) *
                          Affine2::From(-center / size, 0, 1.0f / size);
    }

private:
    Rotation _turn = Rotation::Zero;
    /// Otherwise it turns about its middle.
    bool _usePivot = true;

    DESCRIBE(UIRotate, (UiComponent), _turn, _usePivot)
};

} // namespace Kto::UI
