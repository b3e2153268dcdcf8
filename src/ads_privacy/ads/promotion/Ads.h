#pragma once

#include "ads_privacy/ads/promotion/IAdView.h"

namespace Halyx {

class Session;

/// The publisher's own ads for one session, by placement. An id that was never added throws `std::invalid_argument`.
class Ads : public Object {
public:
    using State = IAdView::State;

    /// Without `views`, every placement fails.
    Ads(const Ref<Session>& session, Ref<IAdViewFactory> views);

    /// In fractions of the screen. An id that is there already stays as it is.
    void AddPlacementNormalized(const std::string& placement, float x, float y, float width, float height);
    bool Show(const std::string& placement);
    State GetState(const std::string& placement) const { return GetController(placement).state; }

    void SetStateChangedHandler(Callback<const std::string&, State> handler) { _onStateChanged = std::move(handler); }
    /// The size is in points.
    void SetSizeChangedHandler(Callback<const std::string&, int, int> handler) { _onSizeChanged = std::move(handler); }

private:
    struct PlacementController {
        Owned<IAdView> view;
        /// Until its content is there, it has nothing to show.
        State state = State::Failed;
    };

    const PlacementController& GetController(const std::string& placement) const;

    Ref<IAdViewFactory> _views;
    std::map<std::string, PlacementController> _placements;
    Callback<const std::string&, State> _onStateChanged;
    Callback<const std::string&, int, int> _onSizeChanged;
};

} // namespace Halyx
