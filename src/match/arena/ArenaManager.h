#pragma once

#include "app/components/arena/LayoutController.h"

namespace Game {

struct ArenaDatabase : Asset {
    std::vector<Prefab<LayoutController>> Layouts;

    DESCRIBE(ArenaDatabase, (Asset), Layouts)
};

/// Puts the court into the scene as the match begins.
class ArenaManager final : public Component, public IInjectionReady {
public:
    Ref<LayoutController> CurrentLayout;

    bool IsReady() const { return bool{CurrentLayout}; }

    void OnReady() override;

private:
    Inject<const ArenaDatabase> _arenaDatabase{this};

    /// Keeps the scene's own layout, if it has one, in place of one from the database.
    bool _useExistingLayout = false;
    Prefab<LayoutController> _defaultLayoutTemplate;

    DESCRIBE(ArenaManager, (Component), _useExistingLayout, _defaultLayoutTemplate)
};

} // namespace Game
