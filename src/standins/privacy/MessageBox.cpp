#include "standins/privacy/MessageBox.h"

#include "standins/SystemLayer.h"

namespace Standins {

void MessageBox::Awake() {
    firstButton->OnClick.Subscribe(this, [this] { Answer(true); });
    secondButton->OnClick.Subscribe(this, [this] { Answer(false); });
}

void MessageBox::SetTexts(const Texts& texts) {
    // A title that is a whole sentence goes into the panel, under the ribbon's own heading.
    constexpr std::size_t LongestOnRibbon = 28;
    const bool fitsRibbon = texts.title.size() <= LongestOnRibbon;
    if (fitsRibbon)
        frame->SetTitle(texts.title);
    headlineText->SetText(texts.title);
    headlineText->GetNode().SetActive(!fitsRibbon);
    messageText->SetText(texts.message);
    firstButton->SetText(texts.firstButton);
    secondButton->SetText(texts.secondButton);
    secondButton->GetNode().SetActive(!texts.secondButton.empty());
}

void MessageBox::Answer(bool isFirstButton) {
    Dismiss(frame).Forget();
    OnAnswered.Raise(isFirstButton);
}

} // namespace Standins
