#pragma once

#include "app/Prelude.h"

namespace App {

/// Shows short messages. The scene's frame has to list "screens/Toast", created at the start.
class ToastFeedback : public Object, public IInjectionReady {
public:
    void Show(std::string message) const;

    void OnReady() override { _isReady = true; }

private:
    bool _isReady = false;
};

} // namespace App
