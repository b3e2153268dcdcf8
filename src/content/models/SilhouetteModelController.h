#pragma once

#include "engine/Prelude.h"

namespace Game {

/// Stands in for a character whose model is still loading, and goes in a puff when that arrives.
class SilhouetteModelController final : public Component {
public:
    void EnableSilhouette();
    void DisableSilhouette();
    void DestroySilhouette();

private:
    void ShowContent(bool isShown);
    Task<> Leave(bool isForGood);

    Ref<Node> _visualContent;
    Ref<Node> _spawnFx;

    DESCRIBE(SilhouetteModelController, (Component), _visualContent, _spawnFx)
};

} // namespace Game
