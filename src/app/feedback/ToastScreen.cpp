/*
 * Sets the text and restarts the float, keeping the tween so that closing can kill it.
 */
#include "app/feedback/ToastScreen.h"

#include "app/feedback/FloatingMessage.h"

namespace App {

void ToastScreen::PlayToastAnimation(std::string_view message) {
    constexpr float Rise = 100;
    _flowText->SetText(message);
    _tween = PlayFloatingMessage(_toast, Rise);
}

} // namespace App
