#pragma once

#include "rewards/inventory/Inventory.h"

namespace InventorySystem {

/// Owns the inventories, and brings back at every start those that were ever added.
class InventoryService : public Object, public IInjectionReady {
public:
    /// Until then, everything below throws.
    bool IsReady() const { return _isReady; }

    bool HasInventory(std::string_view id) const { return bool{GetInventory(id)}; }
    /// Absent when there is none.
    Ref<Inventory> GetInventory(std::string_view id) const;
    Ref<Inventory> GetOrAddInventory(const std::string& id);

    /// False if it is there already.
    bool AddInventory(const std::string& id);
    /// Its items stay stored, and come back if it is added again.
    bool RemoveInventory(std::string_view id);

    void OnReady() override;

private:
    void CreateInventory(const std::string& id);
    void SaveInventories() const;

    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<Instantiator> _instantiator{this};
    std::vector<Owned<Inventory>> _inventories;
    ISavableData<std::string> _inventorySavable;
    bool _isReady = false;
};

} // namespace InventorySystem
