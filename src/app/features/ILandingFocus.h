#pragma once

#include "app/Prelude.h"

namespace App {

/// What the landing lends to a button of another part of the game that makes its entrance there: where the trophy
/// road button stands, and the dim layer that puts the entrance in focus. The menu answers it, as it holds the
/// landing; elsewhere nothing is bound, so its users hold it while it is there:
/// `Inject<App::ILandingFocus> _landing{this, WhileBound}`.
class ILandingFocus {
public:
    virtual ~ILandingFocus() = default;

    /// In world space; none while the landing is not there.
    virtual std::optional<Vec3> GetTrophyRoadButtonPosition() const = 0;
    virtual void SetFocusBackground(bool shown) = 0;
};

} // namespace App
