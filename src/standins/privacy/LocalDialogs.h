/*
 * Answers requests for native dialogs by opening a MessageBox on the system layer and passing its
 * answer to the callback. An alert is a confirmation with a single button.
 */
#pragma once

#include "ads_privacy/privacy/common/NativeDialogs.h"
#include "standins/SystemLayer.h"
#include "standins/privacy/MessageBox.h"

namespace Standins {

/// The platform's message boxes, drawn in the game's own style.
class LocalDialogs : public Object, public Halyx::NativeDialogs {
public:
    void Alert(const std::string& title, const std::string& message, const std::string& button,
               OnAlertShown onClosed) override {
        // The empty second caption makes MessageBox hide that button. The first is then the only
        // one left, so it gets a caption even when none was given.
        Confirm(title, message, button.empty() ? "Ok" : button, "", {this, std::move(onClosed)});
    }

    void Confirm(const std::string& title, const std::string& message, const std::string& firstButton,
                 const std::string& secondButton, Callback<bool> onAnswered) override {
        const Ref<MessageBox> box = OpenOnSystemLayer<MessageBox>("privacy/MessageBox");
        box->SetTexts({title, message, firstButton, secondButton});
        box->OnAnswered.Subscribe(std::move(onAnswered));
    }
};

} // namespace Standins
