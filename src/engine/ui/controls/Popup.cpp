/*
 * Wires up a popup's title, close button and backdrop, and plays its way out by starting all
 * entrances below it backwards at once.
 */
#include "engine/ui/controls/Popup.h"

#include "engine/async/Wait.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/effects/Entrance.h"

namespace Engine {

void Popup::Awake() {
    if (_titleText->GetText().empty())
        SetTitle(_title);
    if (!_closable)
        SetClosable(false);
    // Click does nothing on an inactive button, so hiding the close button also stops taps on the
    // backdrop from closing.
    _backdrop->OnClick.Subscribe(_closeButton.Get(), &Button::Click);
}

void Popup::OnEnable() {
    UiComponent::OnEnable();
    // PlayExit switches this off, and a popup that is shown again needs it back.
    GetNode().GetComponent<CanvasGroup>()->interactable = true;
}

void Popup::SetTitle(std::string_view title) {
    _title = title;
    _titleText->SetText(title);
}

void Popup::SetClosable(bool closable) {
    _closable = closable;
    _closeButton->GetNode().SetActive(closable);
}

Task<> Popup::PlayExit() {
    GetNode().GetComponent<CanvasGroup>()->interactable = false;
    float seconds = 0;
    // They leave together, so the longest one sets the wait: 0.2 and 0.3 seconds make 0.3.
    for (const Ref<Entrance>& entrance : GetNode().GetComponentsInChildren<Entrance>())
        seconds = std::max(seconds, entrance->Leave());
    co_await Wait::RealSeconds(seconds);
}

} // namespace Engine
