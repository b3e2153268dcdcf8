#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/controls/Toggle.h"

namespace CustomizationSystem::UI {

class CustomizationTabCostumes;
class CustomizationTabTrails;
class CustomizationTabSmashFX;

/// What the player wears: costumes, trails and smash effects, a tab each. It always opens on the costumes; closing it
/// switches every tab off, so that the one shown lets go of its preview.
class CustomizationScreen : public UIScreen {
protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void OnTabToggled(std::size_t index, bool on);
    void SetTogglesEnabled(bool enabled);
    void SetTabActive(std::size_t index, bool active);

    Ref<Toggle> costumesTab;
    Ref<Toggle> trailsTab;
    Ref<Toggle> smashFXTab;
    Ref<CustomizationTabCostumes> costumes;
    Ref<CustomizationTabTrails> trails;
    Ref<CustomizationTabSmashFX> smashFXs;

    std::array<Ref<Toggle>, 3> _toggles;
    bool _isClosing = false;

    DESCRIBE(CustomizationScreen, (UIScreen), costumesTab, trailsTab, smashFXTab, costumes, trails, smashFXs)
};

} // namespace CustomizationSystem::UI
