#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "app/unlocks/UnlockedScreen.h"
#include "combat/gear/screens/GearEntryController.h"
#include "world/tours/TourData.h"

namespace Main {

/// Announces a tour that the trophy road has just unlocked, with the gear its chests now hold.
class TourUnlockedScreen final : public UnlockedScreenWith<const TourData*> {
public:
    /// Closes this and the trophy road, and opens the tour selector: the only way into it.
    void TryNow();

private:
    void OnCreated() override;
    void OnOpened() override;

    void ShowGear(const TourData& tour);

    Inject<UIFrame> _uiFrame{this};

    Ref<Button> tryButton;
    Ref<Node> _gearUnlockCaption;
    Ref<Node> _gearContainer;
    Prefab<Combat::GearEntryController> _gearCardTemplate;
    /// Where "Try now" leads: the menu's tour selector.
    Prefab<UIScreen> _tourSelector;

    std::vector<Ref<Node>> _gearCards;

    DESCRIBE(TourUnlockedScreen, (UnlockedScreen), tryButton, _gearUnlockCaption, _gearContainer, _gearCardTemplate,
             _tourSelector)
};

} // namespace Main
