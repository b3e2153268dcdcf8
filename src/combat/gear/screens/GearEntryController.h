#pragma once

#include "combat/gear/GearSave.h"
#include "core/audio/AudioData.h"
#include "core/currency/CurrencySave.h"
#include "engine/ui/Ui.h"

namespace App {
struct CurrencyDatabase;
}
namespace Engine {
class UiEffect;
}

namespace Combat {

/// The card of one gear item, wherever the game shows one: the gear menu's sections and slots, the info screen, reward
/// reveals, the tour popup and the trophy road. It shows the item, and the player's copies, level and upgrade when it
/// is given an entry. Each setup clears both events, so whoever sets the card up subscribes anew.
///
/// The level and cost texts keep their authored content as their format, with `{0}` for the number.
class GearEntryController : public Component, public IInjectionReady {
public:
    Event<> OnPressed;
    Event<> OnUpgradePressed;
    /// Cards that offer their upgrade button; the gear menu's do.
    bool allowUpgrade = false;

    /// Null `data` shows an empty slot. `rewardScreen` is for reward reveals, which show "NEW!" for a first copy.
    void Setup(const GearData* data, const GearEntrySave& entrySave, bool isEquipped, bool rewardScreen);
    void SetupEmpty();
    /// The item alone, without any of the player's state.
    void SetupDisplayOnly(const GearData& data);

    void SetInfoVisible(bool visible);
    void SetBadgeVisible(bool visible);
    /// Counts the copies up from `from` to `to`, as a reward reveal does.
    void AnimateProgress(int from, int to);
    void UpgradeFeedback();

    /// Empty for an empty slot.
    const std::string& GetGearId() const { return _gearId; }
    const GearData* GetGear() const { return _data; }
    Button& GetCardButton() const { return *_cardButton; }

    void Awake() override;
    void OnReady() override {}

private:
    void TakeFormats();
    void ShowIcons(const Sprite* icon, bool enabled);
    static void ShowMarks(const std::vector<Ref<Image>>& images, const Sprite* icon);
    void ShowOwnedProgress(const GearEntrySave& entry, bool rewardScreen);
    void ShowCopies(int copies, int copiesCost, bool newReward);
    Routine CountCopies(int from, int to, int copiesCost);

    Inject<CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};

    std::vector<Ref<Image>> _iconImages;
    Ref<Label> _levelText;
    /// The level text with its backing.
    Ref<Node> _levelRoot;
    Ref<Box> _background;
    Ref<Button> _cardButton;
    Ref<Node> _equippedFrame;
    Ref<Node> _activeContent;
    Ref<Node> _inactiveContent;
    Ref<Node> _emptyContent;
    Ref<Node> _infoRoot;
    Ref<Node> _unlockInfoRoot;
    Ref<Label> _unlockInfoText;
    Ref<Node> _progressRoot;
    Ref<ProgressBar> _progressSlider;
    Ref<Image> _progressFlash;
    Ref<Label> _progressText;
    Ref<Node> _upgradeRoot;
    Ref<Button> _upgradeButton;
    Ref<Label> _costText;
    /// Plays while the copies count up; none on cards that never count.
    const Core::AudioData* _countSound = nullptr;
    std::vector<Ref<Image>> _abilityImages;
    std::vector<Ref<Image>> _passiveImages;
    Ref<Node> _newTag;
    Ref<Node> _badge;
    Ref<Node> _upgradeEffect;

    const GearData* _data = nullptr;
    GearEntrySave _entry;
    std::string _gearId;
    std::optional<std::string> _levelFormat;
    std::optional<std::string> _costFormat;
    RoutineHandle _countRoutine;

    DESCRIBE(GearEntryController, (Component), allowUpgrade, _iconImages, _levelText, _levelRoot, _background,
             _cardButton, _equippedFrame, _activeContent, _inactiveContent, _emptyContent, _infoRoot, _unlockInfoRoot,
             _unlockInfoText, _progressRoot, _progressSlider, _progressFlash, _progressText, _upgradeRoot,
             _upgradeButton, _costText, _countSound, _abilityImages, _passiveImages, _newTag, _badge, _upgradeEffect)
};

} // namespace Combat
