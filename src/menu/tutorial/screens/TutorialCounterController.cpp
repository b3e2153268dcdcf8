/*
 * Builds a row of unticked boxes and ticks them in order, `_nextIndex` being both the next box and
 * the number done.
 */
#include "menu/tutorial/screens/TutorialCounterController.h"

namespace Main {

void TutorialCounterController::SetCount(int count) {
    for (const Ref<Node>& child : container->ListChildren()) {
        // Other nodes in the container are left alone.
        if (child->GetComponent<TutorialCheckmarkController>())
            child->DestroyNow();
    }
    _checkmarks.clear();
    for (int i = 0; i < count; ++i) {
        const Ref<TutorialCheckmarkController> checkmark = checkmarkTemplate.Instantiate(container);
        checkmark->SetComplete(false);
        _checkmarks.push_back(checkmark);
    }
    _nextIndex = 0;
}

void TutorialCounterController::CompleteNext() {
    // After SetCount(3) a fourth call ends here.
    if (_nextIndex >= static_cast<int>(_checkmarks.size()))
        return;
    _checkmarks.at(static_cast<std::size_t>(_nextIndex++))->SetComplete(true);
}

} // namespace Main
