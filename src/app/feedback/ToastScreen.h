#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace App {

/// Floats one line of text up the screen. It stays open between toasts, and takes no touches.
class ToastScreen : public UIScreenWith<std::string> {
public:
    /// Takes the place of a toast that is still showing.
    void PlayToastAnimation(std::string_view message);

private:
    void OnOpened() override { PlayToastAnimation(Parameters); }
    void OnClosed() override { _tween.Kill(); }

    Ref<CanvasGroup> _toast;
    Ref<Label> _flowText;
    Tween _tween;

    DESCRIBE(ToastScreen, (UIScreen), _toast, _flowText)
};

} // namespace App
