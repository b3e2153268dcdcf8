#pragma once

#include "engine/Prelude.h"

namespace Halyx {

/// The platform's message boxes, which show above the game and stay until a button is pressed. Each reports once.
class NativeDialogs {
public:
    using OnAlertShown = Callback<>;

    virtual ~NativeDialogs() = default;

    /// An empty `button` reads "Ok".
    virtual void Alert(const std::string& title, const std::string& message, const std::string& button,
                       OnAlertShown onClosed) = 0;
    /// Reports true for the first button.
    virtual void Confirm(const std::string& title, const std::string& message, const std::string& firstButton,
                         const std::string& secondButton, Callback<bool> onAnswered) = 0;
};

} // namespace Halyx
