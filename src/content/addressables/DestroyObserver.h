#pragma once

#include "engine/Prelude.h"

namespace Content {

/// Runs an action at the end of the frame in which its node is destroyed, after everything else destroyed with it;
/// the asset providers give back a use of an asset with it.
class DestroyObserver final : public Component {
public:
    void Init(std::function<void()> onDestroyAction) { _onDestroyAction = std::move(onDestroyAction); }

    void OnDestroy() override;

private:
    std::function<void()> _onDestroyAction;

    DESCRIBE(DestroyObserver, (Component))
};

} // namespace Content
