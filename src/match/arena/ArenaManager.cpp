/*
 * Settles which court is played on: the scene's own layout, a random one from the database, or the
 * default template.
 */
#include "match/arena/ArenaManager.h"

#include "engine/scene/Scenes.h"

namespace Game {

void ArenaManager::OnReady() {
    const Ref<LayoutController> existing = GetNode().GetScene()->GetTop().GetComponentInChildren<LayoutController>();
    const bool hasChoice = _arenaDatabase && !_arenaDatabase->Layouts.empty();
    // With no layouts to choose from, the scene's own is kept even if the flag is off.
    if (existing && (_useExistingLayout || !hasChoice)) {
        CurrentLayout = existing;
        return;
    }
    const Prefab<LayoutController> layout =
        hasChoice ? Random::Shared().Pick(_arenaDatabase->Layouts) : _defaultLayoutTemplate;
    CurrentLayout = layout.Instantiate(&GetNode());
    if (existing)
        existing->GetNode().Destroy();
}

} // namespace Game
