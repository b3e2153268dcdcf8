/*
 * Holds the slots in memory by item id and mirrors them to one stored string per inventory.
 * OnReady has to run first: it creates the stored value that SaveSlots writes to and fills the
 * slots from it. A change rewrites the whole string, and ParseSlot must read the fields in the
 * order in which SaveSlots writes them.
 */
#include "rewards/inventory/Inventory.h"

#include "rewards/inventory/StoredList.h"

#include <fmt/ranges.h>

#include <charconv>

namespace InventorySystem {

int Inventory::GetAmount(std::string_view id) const {
    ThrowUnlessReady();
    const ItemSlot* slot = _slots.Find(id);
    return slot ? slot->Amount : 0;
}

std::vector<ItemSlot> Inventory::GetSlots() const {
    ThrowUnlessReady();
    const auto slots = std::views::values(_slots);
    return {slots.begin(), slots.end()};
}

void Inventory::AddItem(const Item& item, int amount) {
    ThrowUnlessReady();
    if (ItemSlot* slot = _slots.Find(item.Id))
        slot->ChangeAmount(amount);
    else
        _slots.Set(item.Id, {item, amount});
    SaveSlots();
}

bool Inventory::RemoveItem(std::string_view id, int amount) {
    ThrowUnlessReady();
    ItemSlot* slot = _slots.Find(id);
    if (!slot)
        return false;
    // Asking for more than there is takes what is left: removing 5 from 3 leaves 0, drops the slot
    // and returns true.
    slot->ChangeAmount(-amount);
    if (slot->Amount == 0)
        _slots.Remove(id);
    SaveSlots();
    return true;
}

void Inventory::OnReady() {
    // Without this, a second call would find the ids taken, and ParseSlot would reject their
    // entries as duplicates.
    _slots.clear();
    _slotsSavable = _savableDataFactory->Create<std::string>(fmt::format("inventory_{}_slots", Id));
    for (const std::string& entry : SplitStoredList(_slotsSavable.Get(), '|')) {
        // Both ParseSlot's invalid_argument and the factory's out_of_range are logic errors, so
        // one bad entry does not stop the rest from loading. The next save writes only the slots
        // that were loaded.
        try {
            const ItemSlot slot = ParseSlot(entry);
            _slots.Set(slot.Item.Id, slot);
        } catch (const std::logic_error& error) {
            Log::Warning("Inventory({}) skips the damaged entry '{}': {}", Id, entry, error.what());
        }
    }
    _isReady = true;
}

void Inventory::ThrowUnlessReady() const {
    if (!_isReady)
        throw InventoryNotInitializedException{Id};
}

ItemSlot Inventory::ParseSlot(std::string_view entry) const {
    const std::vector<std::string> fields = SplitStoredList(entry, ',');
    if (fields.size() < 3)
        throw std::invalid_argument{"It has fewer than three fields"};

    ItemSlot slot{_itemFactory->Create(fields[0], fields[1])};
    const std::string& amount = fields[2];
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), slot.Amount);
    // Parsing stops at the first character that is no digit, so "12x" would pass as 12 without the
    // check of the end.
    if (error != std::errc{} || end != amount.data() + amount.size())
        throw std::invalid_argument{"Its amount is not a whole number"};
    if (_slots.Contains(slot.Item.Id))
        throw std::invalid_argument{"Its item has a slot already"};
    return slot;
}

void Inventory::SaveSlots() const {
    std::vector<std::string> entries;
    for (const auto& [id, slot] : _slots)
        entries.push_back(fmt::format("{},{},{}", id, Item::TypeName, slot.Amount));
    _slotsSavable.Set(fmt::to_string(fmt::join(entries, "|")));
}

} // namespace InventorySystem
