#pragma once

#include "combat/gear/screens/GearEntryController.h"

namespace Combat {

class GearUtility;
struct StatData;

/// The top of the gear menu: the four slots that the player wears, and what they add up to.
class ActiveGearStats : public Component {
public:
    /// One total, whose text keeps its authored content as the format.
    struct StatLine {
        Ref<Label> text;
        const StatData* stat = nullptr;
        std::optional<std::string> format;

        DESCRIBE(StatLine, (), text, stat)
    };

    /// Also empties, in the save, a slot whose item the game no longer has.
    void Refresh();

    GearEntryController& Weapon() const { return *_weapon; }
    GearEntryController& Boot() const { return *_boot; }
    GearEntryController& Chest() const { return *_chest; }
    GearEntryController& Glove() const { return *_glove; }
    GearEntryController& GetSlotCard(GearType type) const;

private:
    void ShowStat(StatLine& line) const;
    void ShowSlot(GearType type) const;
    void ShowMarked(const Ref<Node>& emptyMarker, const Ref<Image>& icon, const Sprite* sprite) const;

    Inject<GearUtility> _gearUtility{this};
    Inject<GearSave> _gearSave{this};
    Inject<const GearDatabase> _gearDatabase{this};

    StatLine _health;
    StatLine _attack;
    StatLine _bonusAttack;
    StatLine _service;
    Ref<GearEntryController> _weapon;
    Ref<GearEntryController> _boot;
    Ref<GearEntryController> _chest;
    Ref<GearEntryController> _glove;
    Ref<Node> _emptyAbility;
    Ref<Image> _abilityIcon;
    Ref<Node> _emptyPassive;
    Ref<Image> _passiveIcon;

    DESCRIBE(ActiveGearStats, (Component), _health, _attack, _bonusAttack, _service, _weapon, _boot, _chest, _glove,
             _emptyAbility, _abilityIcon, _emptyPassive, _passiveIcon)
};

} // namespace Combat
