#pragma once

#include "app/ui_framework/screens/UIFrame.h"
#include "app/ui_framework/tutorial/MaskTutorialController.h"
#include "combat/gear/screens/GearEntryController.h"

namespace Core {
class AudioData;
}
namespace Game {
struct ServeDatabase;
struct ServeData;
} // namespace Game

namespace Combat {

class EquipGearTutorial;
class GearUtility;
struct StatData;

/// One item in full: its card, texts, copies and upgrade cost, what each stat is now and what the next level adds,
/// and the ability, passive and serve it brings. The player equips or upgrades it here.
class GearInfoScreen : public UIScreenWith<const GearData*> {
public:
    /// One stat: its value, and what the next level changes. Both texts keep their authored content as the format.
    struct StatDisplay {
        const StatData* Stat = nullptr;
        Ref<Node> root;
        Ref<Label> valueText;
        Ref<Label> differenceText;
        std::optional<std::string> valueFormat;

        /// A never owned item shows level 1 and what level 2 would add.
        void SetStat(const GearData& item, const GearEntrySave& entry, bool canUpgrade);

        DESCRIBE(StatDisplay, (), Stat, root, valueText, differenceText)
    };

    /// The difference text of a stat line, coloured by whether the upgrade can be had now.
    static std::string FormatDifference(int diff, bool canUpgrade);

    void TryEquip();
    void Upgrade();
    /// Shows the item of the latest opening again.
    void Refresh();
    /// The last step of the equip-gear tutorial: points at the equip button, whose tap ends the tutorial.
    void ShowEquipTutorial();

protected:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    void Show();
    void ShowLevelAndUpgrade(const GearEntrySave& entry, bool& canUpgrade);
    void ShowAbilityAndPassive();
    void ShowServe();
    void RefreshGearMenu() const;

    Inject<UIFrame> _uiFrame{this};
    Inject<GearSave> _gearSave{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<GearUtility> _gearUtility{this};
    Inject<const Game::ServeDatabase> _serveDatabase{this};
    Inject<EquipGearTutorial> _equipGearTutorial{this};

    Ref<GearEntryController> _gearCard;
    Ref<Label> _levelText;
    Ref<Label> _nameText;
    Ref<Label> _descriptionText;
    Ref<Node> _equippedMarker;
    Ref<Node> _progressRoot;
    Ref<Label> _progressText;
    Ref<ProgressBar> _progressSlider;
    Ref<Label> _upgradeCostText;
    Ref<Button> _equipButton;
    Ref<Button> _upgradeButton;
    std::vector<Ref<Button>> _closeButtons;
    Ref<Node> _abilityRoot;
    Ref<Image> _abilityIcon;
    Ref<Label> _abilityNameText;
    Ref<Label> _abilityDescriptionText;
    Ref<Node> _passiveRoot;
    Ref<Image> _passiveIcon;
    Ref<Label> _passiveNameText;
    Ref<Label> _passiveDescriptionText;
    Ref<Node> _serveRoot;
    Ref<Label> _serveNameText;
    Ref<Label> _serveDescriptionText;
    Ref<Box> _serveStrengthBar;
    Ref<Node> _serveSpeedArrow;
    StatDisplay _healthStat;
    StatDisplay _attackStat;
    StatDisplay _bonusAttackStat;
    StatDisplay _serviceStat;
    Ref<Main::MaskTutorialController> _maskTutorial;
    const Core::AudioData* _openSound = nullptr;
    const Core::AudioData* _closeSound = nullptr;
    const Core::AudioData* _equipSound = nullptr;
    const Core::AudioData* _upgradeSound = nullptr;

    std::optional<std::string> _levelFormat;
    std::optional<std::string> _costFormat;

    DESCRIBE(GearInfoScreen, (UIScreen), _gearCard, _levelText, _nameText, _descriptionText, _equippedMarker,
             _progressRoot, _progressText, _progressSlider, _upgradeCostText, _equipButton, _upgradeButton,
             _closeButtons, _abilityRoot, _abilityIcon, _abilityNameText, _abilityDescriptionText, _passiveRoot,
             _passiveIcon, _passiveNameText, _passiveDescriptionText, _serveRoot, _serveNameText, _serveDescriptionText,
             _serveStrengthBar, _serveSpeedArrow, _healthStat, _attackStat, _bonusAttackStat, _serviceStat,
             _maskTutorial, _openSound, _closeSound, _equipSound, _upgradeSound)
};

} // namespace Combat
