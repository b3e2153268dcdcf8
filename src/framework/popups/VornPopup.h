#pragma once

#include "engine/ui/Ui.h"
#include "framework/container/DiContainer.h"
#include "framework/container/SignalBus.h"

namespace VornGames::Framework::Popup {

class VornPopup;

struct VornPopupOnCloseSignal {
    Ref<Popup::VornPopup> VornPopup;
};

/// A window of the framework's own. It needs no scene of the game, so it can show while that is still loading.
class VornPopup : public Component {
public:
    /// Hands it the framework's services, once, before it is shown.
    void Construct(DiContainer& container);
    /// Fades the background in, and pops the content in over that many seconds.
    void Show(float duration);
    void Close();

protected:
    virtual void Init(DiContainer& container) = 0;

private:
    OptionalRef<Graphic> background;
    /// Its own node, unless given.
    OptionalRef<Node> popupContent;
    Ref<SignalBus> _signalBus;

    DESCRIBE(VornPopup, (Component), background, popupContent)
};

} // namespace VornGames::Framework::Popup
