/*
 * Swaps the silhouette's content for its spawn effect and, after a very short wait, switches the
 * node off or destroys it. Enabling it again during the wait calls off the switching off, but not
 * the destruction.
 */
#include "content/models/SilhouetteModelController.h"

namespace Game {

namespace {

constexpr double SecondsToLeave = 0.002;

} // namespace

void SilhouetteModelController::EnableSilhouette() {
    GetNode().SetActive(true);
    ShowContent(true);
}

void SilhouetteModelController::DisableSilhouette() {
    ShowContent(false);
    // A node that is already inactive has nothing left to switch off, so no wait is started.
    if (GetNode().IsActive())
        Leave(false).Forget();
}

void SilhouetteModelController::DestroySilhouette() {
    ShowContent(false);
    Leave(true).Forget();
}

void SilhouetteModelController::ShowContent(bool isShown) {
    _visualContent->SetActive(isShown);
    _spawnFx->SetActive(!isShown);
}

Task<> SilhouetteModelController::Leave(bool isForGood) {
    co_await Wait::Seconds(SecondsToLeave);
    if (isForGood)
        GetNode().Destroy();
    else if (!_visualContent->IsActive()) // Else it is wanted again already.
        GetNode().SetActive(false);
}

} // namespace Game
