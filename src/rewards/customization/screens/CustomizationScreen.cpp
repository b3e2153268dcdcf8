#include "rewards/customization/screens/CustomizationScreen.h"

#include "rewards/customization/screens/CustomizationTabCostumes.h"
#include "rewards/customization/screens/CustomizationTabSmashFX.h"
#include "rewards/customization/screens/CustomizationTabTrails.h"

namespace CustomizationSystem::UI {

void CustomizationScreen::OnCreated() {
    _toggles = {costumesTab, trailsTab, smashFXTab};
    for (std::size_t index = 0; index < _toggles.size(); ++index)
        _toggles[index]->OnValueChanged.Subscribe(this, [this, index](bool on) { OnTabToggled(index, on); });
}

void CustomizationScreen::OnOpened() {
    SetTogglesEnabled(true);
    _toggles[1]->SetOn(false);
    _toggles[2]->SetOn(false);
    if (_toggles[0]->IsOn())
        SetTabActive(0, true);
    else
        _toggles[0]->SetOn(true);
}

void CustomizationScreen::OnClosed() {
    UIScreen::OnClosed();
    SetTogglesEnabled(false);
    _isClosing = true;
    for (const Ref<Toggle>& toggle : _toggles)
        toggle->SetOn(false);
    _isClosing = false;
}

// The toggles are not in a group, which could not switch them all off on closing: a tab that comes on switches the
// others off here, and a tap on the tab that is on leaves it on.
void CustomizationScreen::OnTabToggled(std::size_t index, bool on) {
    if (!on) {
        const bool anotherIsOn =
            std::ranges::any_of(_toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
        if (!anotherIsOn && !_isClosing && IsOpened()) {
            _toggles[index]->SetOnWithoutNotify(true);
            return;
        }
        SetTabActive(index, false);
        return;
    }
    for (std::size_t other = 0; other < _toggles.size(); ++other)
        if (other != index)
            _toggles[other]->SetOn(false);
    SetTabActive(index, true);
}

void CustomizationScreen::SetTogglesEnabled(bool enabled) {
    for (const Ref<Toggle>& toggle : _toggles)
        toggle->SetEnabled(enabled);
}

void CustomizationScreen::SetTabActive(std::size_t index, bool active) {
    switch (index) {
    case 0: costumes->SetActive(active); break;
    case 1: trails->SetActive(active); break;
    default: smashFXs->SetActive(active); break;
    }
}

} // namespace CustomizationSystem::UI
