#pragma once

#include "app/Prelude.h"

namespace Kto::UI {

/// A turning wheel while a card's picture loads, and a mark where it could not be had.
class PreloaderView : public Component {
public:
    enum class LoadingState { Hide = 0, LoadingWheel = 1, LoadFailed = 3 };

    void SetState(LoadingState state) {
        loadingWheel->SetActive(state == LoadingState::LoadingWheel);
        failedLoadContent->SetActive(state == LoadingState::LoadFailed);
    }

private:
    Ref<Node> loadingWheel;
    Ref<Node> failedLoadContent;

    DESCRIBE(PreloaderView, (Component), loadingWheel, failedLoadContent)
};

} // namespace Kto::UI
