#pragma once

#include "app/Prelude.h"

namespace Missions {

/// A mission about one item: a gear, a chest. Its row names the item, and where the item must be worn for progress
/// to count, offers to equip it.
class IEquipRequired {
public:
    virtual ~IEquipRequired() = default;

    /// The item's name as the row shows it; empty for a mission that leaves its item open.
    virtual std::string EquipName() const = 0;
    /// The player owns the item but does not wear it where the mission counts.
    virtual bool IsEquipRequired() const = 0;
    /// Puts the item on, when the player owns it.
    virtual void OnEquip() = 0;
};

/// A mission that may only be handed out while the player can do what it asks.
class IAvailable {
public:
    virtual ~IAvailable() = default;

    virtual bool IsAvailable() const = 0;
};

} // namespace Missions
