#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "rewards/inventory/Item.h"

namespace InventorySystem {

class InventoryNotInitializedException : public std::logic_error {
public:
    explicit InventoryNotInitializedException(std::string_view name)
        : logic_error(
              fmt::format("Inventory({}) is not initialized. Please wait for the inventory to be ready.", name)) {}
};

/// Counted items under a name. Every change is written to the preferences at once, as "id,type,amount|...".
class Inventory : public Object, public IInjectionReady {
public:
    const std::string Id;

    Inventory(std::string id, Ref<ISavableDataFactory> savableDataFactory)
        : Id(std::move(id)), _savableDataFactory(std::move(savableDataFactory)) {}

    /// Until then, everything below throws.
    bool IsReady() const { return _isReady; }

    int GetAmount(std::string_view id) const;
    bool HasItem(std::string_view id, int amount = 1) const { return GetAmount(id) >= amount; }
    std::vector<ItemSlot> GetSlots() const;

    /// A slot that this brings down to 0 stays.
    void AddItem(const Item& item, int amount);
    /// A slot that this brings down to 0 goes. False if there was none.
    bool RemoveItem(std::string_view id, int amount);

    void OnReady() override;

private:
    void ThrowUnlessReady() const;
    ItemSlot ParseSlot(std::string_view entry) const;
    void SaveSlots() const;

    Inject<ItemFactory> _itemFactory{this};
    Ref<ISavableDataFactory> _savableDataFactory;
    OrderedMap<std::string, ItemSlot> _slots;
    ISavableData<std::string> _slotsSavable;
    bool _isReady = false;
};

} // namespace InventorySystem
