#pragma once

#include "engine/base/Owner.h"
#include "engine/debug/DebugPage.h"

#include <memory>

namespace Engine {

/// The pages that testers use to cheat and to look inside; `System<DebugConsole>()`. Pages can always be added, and
/// playtests can always use them, but a player only gets to see them through a `DebugWindow`.
class DebugConsole : public Object {
public:
    /// The page goes when its owner does. Pages of the same name are shown as one.
    void Add(Owner owner, DebugPage page);
    /// Removes all the pages of that owner.
    void Remove(const Owner& owner);

    /// Sorted by name. A copy, which stays whole whatever an option does when it is used.
    std::vector<std::shared_ptr<const DebugPage>> GetPages() const;
    /// By "Page/Option"; null if there is none.
    std::shared_ptr<const DebugOption> Find(std::string_view path) const;

    /// Whether the tester sees the panel. An option that takes the tester back to the game hides it.
    bool IsShown() const { return _isShown; }
    void SetShown(bool isShown) { _isShown = isShown; }
    void Hide() { _isShown = false; }

private:
    struct Entry {
        Owner owner;
        std::shared_ptr<const DebugPage> page;
    };

    std::vector<Entry> _entries;
    bool _isShown = false;
};

} // namespace Engine
