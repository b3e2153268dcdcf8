#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox {

/// Hooks into the frame for what is not a component; `System<Lifecycle>()`.
class Lifecycle : public Object {
public:
    /// In each frame in which real time reaches a new whole second, however many it has passed.
    Event<> OnSecondPassed;
    /// After the components' `Update`.
    Event<> OnUpdate;
    /// Once, before the next `Update`. That ends the subscription.
    Event<> OnNextFrame;

protected:
    void OnMade() override;

private:
    void ModifyPlayerLoop();
    void CountSeconds();

    std::int64_t _lastTime = 0;
};

} // namespace Kto::Toolbox
