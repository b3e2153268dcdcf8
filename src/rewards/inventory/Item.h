#pragma once

#include "app/Prelude.h"

namespace InventorySystem {

/// One kind of thing that can be held. Its id must not hold "," or "|", which separate what is stored.
struct Item {
    /// Stored with every slot, so it can never change.
    static constexpr std::string_view TypeName = "InventorySystem.Item";

    std::string Id;
};

struct ItemSlot {
    InventorySystem::Item Item;
    int Amount = 0;

    /// Stops at 0.
    void ChangeAmount(int amount) {
        const std::int64_t sum = std::int64_t{Amount} + amount;
        Amount = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    }
};

/// Makes items again from what was stored of them.
class ItemFactory : public Object {
public:
    /// Throws `std::out_of_range` for a type that there is no class for.
    Item Create(std::string id, std::string_view type = Item::TypeName) const {
        if (type != Item::TypeName)
            throw std::out_of_range{fmt::format("Unknown item type: {}", type)};
        return {std::move(id)};
    }
};

} // namespace InventorySystem
