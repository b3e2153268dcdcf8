#include "app/feedback/ToastFeedback.h"

#include "app/feedback/ToastScreen.h"
#include "app/ui_framework/screens/UIFrame.h"

namespace App {

void ToastFeedback::Show(std::string message) const {
    if (!_isReady)
        return;
    const Ref<ToastScreen> screen = InjectionContainer::GetInjector().Get<UIFrame>()->Get<ToastScreen>();
    if (screen->IsOpened())
        screen->PlayToastAnimation(message);
    else
        screen->Open(std::move(message));
}

} // namespace App
