#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "app/ui_framework/screens/UIScreen.h"
#include "app/ui_framework/tutorial/MaskTutorialController.h"
#include "combat/gear/screens/ActiveGearStats.h"
#include "combat/gear/screens/GearMenuSection.h"
#include "engine/ui/scroll/ScrollView.h"

namespace App {
class PlayerSave;
}
namespace Core {
class AudioData;
}

namespace Combat {

class GearUtility;

/// The gear tab: the four worn slots with their totals, then every item of the game by slot. A card's upgrade button
/// upgrades it here; tapping a card opens its info screen, where it is equipped.
class GearMenuScreen : public UIScreen {
public:
    /// From the end of opening until closing.
    bool IsReady() const { return _isReady; }

    /// Sets every card up again, after the gear has changed.
    void Refresh();
    Task<> JumpToSection(GearType gearType);
    void ShowGearInfoPanel(const GearData& gearData);
    void TryUpgrade(const GearData& gearData);

    /// Points at the card of the item that the first chest gave, and then at its equip button.
    void ShowEquipGearTutorial(const GearData& gear);

    GearMenuSection& GetSection(GearType gearType) const;
    /// Null when no card shows it.
    Ref<GearEntryController> FindCard(const std::string& gearId) const;

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void Fill();
    void ReturnAllCards();
    Task<> RunEquipGearTutorial(const GearData* gear);
    /// The card's next press hands the tutorial over to the info screen.
    void PointTutorialAt(GearEntryController& card);

    Inject<PlayerSave> _playerSave{this};
    Inject<UIFrame> _uiFrame{this};
    Inject<GearSave> _gearSave{this};
    Inject<const GearDatabase> _gearDatabase{this};
    Inject<GearUtility> _gearUtility{this};

    Ref<ScrollView> _scrollView;
    Ref<ActiveGearStats> _activeGearStats;
    float _autoScrollTime = 0.25f;
    Ref<GearMenuSection> _weaponSection;
    Ref<GearMenuSection> _bootSection;
    Ref<GearMenuSection> _chestSection;
    Ref<GearMenuSection> _gloveSection;
    Ref<Main::MaskTutorialController> _maskTutorial;
    const Core::AudioData* _upgradeSound = nullptr;

    bool _isReady = false;
    /// The item that the equip-gear tutorial points at, while it does. A refresh sets its card up again, which clears
    /// the card's handlers, so the tutorial's is added anew each time.
    const GearData* _tutorialGear = nullptr;

    DESCRIBE(GearMenuScreen, (UIScreen), _scrollView, _activeGearStats, _autoScrollTime, _weaponSection, _bootSection,
             _chestSection, _gloveSection, _maskTutorial, _upgradeSound)
};

} // namespace Combat
