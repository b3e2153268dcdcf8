/*
 * Keeps debug pages in name order with their owners, and skips a page once its owner is dead, even
 * before the next `Add` erases it.
 */
#include "engine/debug/DebugConsole.h"

namespace Engine {

void DebugConsole::Add(Owner owner, DebugPage page) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
    // Inserting after equal names keeps pages of one name side by side, in the order they were
    // added.
    const auto place =
        std::ranges::upper_bound(_entries, page.GetName(), {}, [](const Entry& each) { return each.page->GetName(); });
    _entries.insert(place, {std::move(owner), std::make_shared<const DebugPage>(std::move(page))});
}

void DebugConsole::Remove(const Owner& owner) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.owner == owner; });
}

std::vector<std::shared_ptr<const DebugPage>> DebugConsole::GetPages() const {
    std::vector<std::shared_ptr<const DebugPage>> pages;
    for (const Entry& entry : _entries) {
        if (entry.owner.IsAlive())
            pages.push_back(entry.page);
    }
    return pages;
}

std::shared_ptr<const DebugOption> DebugConsole::Find(std::string_view path) const {
    for (const auto& page : GetPages()) {
        for (const DebugOption& option : page->GetOptions()) {
            // The result points at the option but shares ownership of its page, so it outlives the
            // page's removal.
            if (path == page->GetName() + "/" + option.name)
                return {page, &option};
        }
    }
    return nullptr;
}

} // namespace Engine
