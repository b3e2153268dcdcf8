#pragma once

#include "engine/Prelude.h"
#include "engine/ui/controls/Popup.h"
#include "framework/rating/IRatingPlugin.h"

namespace Standins {

/// The window that asks for a rating.
class RatingPrompt : public Component {
public:
    /// True for the rate button. The window then leaves by itself.
    Event<bool> OnAnswered;

    void SetTexts(const VornGames::Framework::Rating::IRatingPlugin::Texts& texts);

    void Awake() override;

private:
    Task<> Answer(bool wantsToRate);

    Ref<Popup> frame;
    Ref<Label> messageText;
    Ref<Button> rateButton;
    Ref<Button> postponeButton;

    DESCRIBE(RatingPrompt, (Component), frame, messageText, rateButton, postponeButton)
};

} // namespace Standins
