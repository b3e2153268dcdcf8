#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Popup.h"

namespace Standins {

/// A message with one button or two. Its texts come from the backend, and are shown as they are.
class MessageBox : public Component {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string firstButton;
        /// Empty for none.
        std::string secondButton;
    };

    /// True for the first button. The box then leaves by itself.
    Event<bool> OnAnswered;

    void SetTexts(const Texts& texts);

    void Awake() override;

private:
    void Answer(bool isFirstButton);

    Ref<Popup> frame;
    Ref<Label> headlineText;
    Ref<Label> messageText;
    Ref<Button> firstButton;
    Ref<Button> secondButton;

    DESCRIBE(MessageBox, (Component), frame, headlineText, messageText, firstButton, secondButton)
};

} // namespace Standins
