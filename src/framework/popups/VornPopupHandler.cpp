/*
 * Makes popups from prefabs and lists them until they close. A popup leaves the list through its
 * own close signal, so it makes no difference whether the handler or the popup itself began the
 * closing.
 */
#include "framework/popups/VornPopupHandler.h"

#include <ranges>

namespace VornGames::Framework::Popup {
namespace {

// Holds its own reference to the popup, as it runs on after `Show` has returned.
Task<> Open(Ref<VornPopup> popup, float delay) {
    constexpr float OpeningSeconds = 0.25f;
    if (delay > 0) {
        popup->GetNode().SetActive(false);
        // The token ends the wait if the popup is destroyed meanwhile, so a closed popup is not
        // switched on again.
        co_await Wait::Seconds(delay, popup->GetDestroyToken());
        popup->GetNode().SetActive(true);
    }
    popup->Show(OpeningSeconds);
}

} // namespace

void VornPopupHandler::OnMade() {
    _container->Resolve<SignalBus>()->On<VornPopupOnCloseSignal>().Subscribe(
        this, [this](const VornPopupOnCloseSignal& signal) { std::erase(_activePopups, signal.VornPopup); });
}

void VornPopupHandler::Show(std::type_index type, float delay) {
    for (const Prefab<VornPopup>& each : Assets::Get<Settings>().popupTemplates) {
        if (each && each.GetComponentType() == type)
            return Show(each, delay);
    }
    Log::Error("Popup can not be found on PopupManager List. Please add prefab to list on PopupManager");
}

void VornPopupHandler::Show(const Prefab<VornPopup>& popupTemplate, float delay) {
    const Ref<VornPopup> popup = popupTemplate.Instantiate(&Canvas::GetSystemLayer());
    popup->Construct(*_container);
    // Listed before the delay has run, so `Hide` and `CloseAllPopups` also reach a popup still
    // waiting to appear.
    _activePopups.push_back(popup);
    Open(popup, delay).Forget();
}

bool VornPopupHandler::Hide(std::type_index type) {
    for (const Ref<VornPopup>& each : _activePopups) {
        if (VornPopup* popup = each.Get(); popup && type == typeid(*popup)) {
            popup->Close();
            // The loop has to end here, since the close signal erases the entry from the very list
            // being walked.
            return true;
        }
    }
    return false;
}

void VornPopupHandler::CloseAllPopups() {
    // Taken out first, so that the erasing done by each close signal does not disturb this loop.
    // The last opened closes first.
    const std::vector<Ref<VornPopup>> open = std::exchange(_activePopups, {});
    for (const Ref<VornPopup>& popup : std::views::reverse(open)) {
        if (popup)
            popup->Close();
    }
}

} // namespace VornGames::Framework::Popup
