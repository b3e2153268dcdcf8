/*
 * Routes a message to the frame's toast screen, which is opened if need be and otherwise replays
 * its animation.
 */
#include "app/feedback/ToastFeedback.h"

#include "app/feedback/ToastScreen.h"
#include "app/ui_framework/screens/UIFrame.h"

namespace App {

void ToastFeedback::Show(std::string message) const {
    if (!_frame)
        return;
    const Ref<ToastScreen> screen = _frame->Get<ToastScreen>();
    // Opening plays the animation through `OnOpened`, so only a screen already open is told to
    // play it.
    if (screen->IsOpened())
        screen->PlayToastAnimation(message);
    else
        screen->Open(std::move(message));
}

} // namespace App
