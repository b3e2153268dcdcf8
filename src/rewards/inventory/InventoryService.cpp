/*
 * Keeps the list of inventories and stores only their ids, as one comma-separated string; the
 * slots are stored by the inventories themselves. OnReady must run first, since lookups throw
 * until then and adding and removing both begin with a lookup.
 */
#include "rewards/inventory/InventoryService.h"

#include "rewards/inventory/StoredList.h"

#include <fmt/ranges.h>

namespace InventorySystem {

Ref<Inventory> InventoryService::GetInventory(std::string_view id) const {
    if (!_isReady)
        throw InventoryNotInitializedException{"InventoryService"};
    for (const Owned<Inventory>& inventory : _inventories) {
        if (inventory->Id == id)
            return inventory;
    }
    return nullptr;
}

Ref<Inventory> InventoryService::GetOrAddInventory(const std::string& id) {
    AddInventory(id);
    return GetInventory(id);
}

bool InventoryService::AddInventory(const std::string& id) {
    if (HasInventory(id))
        return false;
    CreateInventory(id);
    SaveInventories();
    return true;
}

bool InventoryService::RemoveInventory(std::string_view id) {
    const Ref<Inventory> removed = GetInventory(id);
    if (!removed)
        return false;
    // The id is copied into the lambda because the erase gives up the inventory that holds it, and
    // the caller's view may point into that same string.
    std::erase_if(_inventories, [removedId = removed->Id](const auto& each) { return each->Id == removedId; });
    SaveInventories();
    return true;
}

void InventoryService::OnReady() {
    _inventories.clear();
    _inventorySavable = _savableDataFactory->Create<std::string>("InventoryService_inventories");
    // AddInventory would not do here: its lookup throws until `_isReady` is set, and it would
    // write the list back while it is still being read.
    for (const std::string& id : SplitStoredList(_inventorySavable.Get(), ','))
        CreateInventory(id);
    _isReady = true;
}

void InventoryService::CreateInventory(const std::string& id) {
    const Ref<Inventory> inventory = _inventories.emplace_back(Make<Inventory>(id, Ref{_savableDataFactory}));
    _instantiator->Inject(inventory);
}

void InventoryService::SaveInventories() const {
    const auto ids = _inventories | std::views::transform([](const auto& inventory) { return inventory->Id; });
    // An id must not hold a comma: "a,b" would come back as two inventories, "a" and "b".
    _inventorySavable.Set(fmt::to_string(fmt::join(ids, ",")));
}

} // namespace InventorySystem
