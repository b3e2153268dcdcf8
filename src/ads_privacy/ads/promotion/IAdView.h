#pragma once

#include "engine/Prelude.h"

namespace Halyx {

/// The platform's side of one cross-promotion placement. It loads its content as soon as it is made, and reports on
/// later frames.
class IAdView {
public:
    enum class State { Hidden, Shown, Expanded, Ready, Failed };

    Event<State> OnStateChanged;
    /// Width and height, in points.
    Event<int, int> OnSizeChanged;

    virtual ~IAdView() = default;
    /// False if it cannot.
    virtual bool Show() = 0;
};

class IAdViewFactory {
public:
    virtual ~IAdViewFactory() = default;
    /// `area` is in fractions of the screen.
    virtual Owned<IAdView> Create(const std::string& placement, Rect area) = 0;
};

} // namespace Halyx
