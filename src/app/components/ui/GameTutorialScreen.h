#pragma once

#include "app/Prelude.h"

namespace App {

/// A panel of instructions that tells when it is put away.
class GameTutorialScreen : public Component {
public:
    Event<GameTutorialScreen&> OnCloseEvent;

    void Show() const { GetNode().SetActive(true); }

    void Hide() {
        OnCloseEvent.Raise(*this);
        GetNode().SetActive(false);
    }

    DESCRIBE(GameTutorialScreen, (Component))
};

} // namespace App
