/*
 * Passes a press of either button on as one event and then closes the window.
 */
#include "standins/rating/RatingPrompt.h"

namespace Standins {

void RatingPrompt::Awake() {
    rateButton->OnClick.Subscribe(this, [this] { Answer(true).Forget(); });
    postponeButton->OnClick.Subscribe(this, [this] { Answer(false).Forget(); });
}

void RatingPrompt::SetTexts(const VornGames::Framework::Rating::IRatingPlugin::Texts& texts) {
    frame->SetTitle(texts.title);
    messageText->SetText(texts.message);
    rateButton->SetText(texts.rateButton);
    postponeButton->SetText(texts.postponeButton);
}

Task<> RatingPrompt::Answer(bool wantsToRate) {
    // Raised before the exit animation, so subscribers hear at once; the node must last until the
    // animation ends.
    OnAnswered.Raise(wantsToRate);
    co_await frame->PlayExit();
    GetNode().Destroy();
}

} // namespace Standins
