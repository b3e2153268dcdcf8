/*
 * Keeps the owned ids of one kind of cosmetic in an inventory, and the id of the worn one in a
 * save of its own. `Load` must come first: it fetches the inventory that the other methods use
 * without a check, and settles which item is worn.
 */
#include "rewards/customization/CosmeticCollection.h"

#include "framework/logging/VornLog.h"

namespace CustomizationSystem {

void CosmeticCollection::Load(InventorySystem::InventoryService& inventories,
                              const ISavableDataFactory& savableDataFactory, const CosmeticData& defaultItem,
                              const std::function<const CosmeticData*(std::string_view)>& find) {
    _activeSave = savableDataFactory.Create<std::string>(_names.activeKey);
    const bool isFirstRun = inventories.AddInventory(_names.inventoryId);
    _inventory = inventories.GetInventory(_names.inventoryId);
    if (isFirstRun) {
        _inventory->AddItem({defaultItem.Id}, 1);
        // On a first load `_active` is still null, so this writes the save and raises
        // `OnActiveChanged`. The branch for a returning player does neither.
        SetActive(defaultItem);
    } else {
        const std::string storedId = _activeSave.Get();
        _active = find(storedId);
        // The save is kept as it is: the default stands in only for this run, and says so once.
        if (!_active) {
            Log::Warning("{} '{}' was worn but is not in the game; '{}' is worn instead", _names.kind, storedId,
                         defaultItem.Id);
            _active = &defaultItem;
        }
    }
}

void CosmeticCollection::Add(const std::string& id) {
    if (Has(id)) {
        VornGames::Framework::Common::VornLog::Log("CustomizationService", "{} already exists in inventory",
                                                   _names.kind);
        return;
    }
    _inventory->AddItem({id}, 1);
    OnAdded.Raise(id);
}

void CosmeticCollection::Remove(const std::string& id) {
    if (_inventory->RemoveItem(id, 1))
        OnRemoved.Raise(id);
}

void CosmeticCollection::SetActive(const CosmeticData& item) {
    // Compared by address, so putting on the worn item again neither writes the save nor raises
    // the event.
    if (&item == _active)
        return;
    _activeSave.Set(item.Id);
    _active = &item;
    // Raised last, so that a handler calling `GetActive` already gets the new item.
    OnActiveChanged.Raise(item.Id);
}

} // namespace CustomizationSystem
