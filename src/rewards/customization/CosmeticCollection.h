#pragma once

#include "rewards/customization/CosmeticData.h"
#include "rewards/inventory/InventoryService.h"

namespace CustomizationSystem {

/// The player's cosmetics of one kind: which are owned, and which one is worn. Its events carry the cosmetic's id.
class CosmeticCollection {
public:
    struct Names {
        /// For the log.
        const char* kind;
        const char* inventoryId;
        const char* activeKey;
    };

    Event<const std::string&> OnAdded;
    Event<const std::string&> OnRemoved;
    Event<const std::string&> OnActiveChanged;

    explicit CosmeticCollection(Names names) : _names(names) {}

    /// On the first run `defaultItem` is given and put on. It also stands in for a stored id that `find` does not know.
    void Load(InventorySystem::InventoryService& inventories, const ISavableDataFactory& savableDataFactory,
              const CosmeticData& defaultItem, const std::function<const CosmeticData*(std::string_view)>& find);

    const Ref<InventorySystem::Inventory>& GetInventory() const { return _inventory; }
    bool Has(std::string_view id) const { return _inventory->HasItem(id); }
    void Add(const std::string& id);
    void Remove(const std::string& id);

    const CosmeticData* GetActive() const { return _active; }
    void SetActive(const CosmeticData& item);

private:
    Names _names;
    Ref<InventorySystem::Inventory> _inventory;
    ISavableData<std::string> _activeSave;
    const CosmeticData* _active = nullptr;
};

} // namespace CustomizationSystem
