#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Main {

/// A dot under the tips that lights up while its page shows.
class TipsPageDot : public Component {
public:
    void SetDotState(bool focused) { dotImage->color = focused ? focusedColor : unfocusedColor; }

private:
    Ref<Box> dotImage;
    Color focusedColor;
    Color unfocusedColor;

    DESCRIBE(TipsPageDot, (Component), dotImage, focusedColor, unfocusedColor)
};

} // namespace Main
