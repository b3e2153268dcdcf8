/*
 * Keeps the latest state of each placement by id, along with its view if there is a factory. A
 * view's report updates the stored state before it goes on to the handler, so a handler that asks
 * GetState sees the new one.
 */
#include "ads_privacy/ads/promotion/Ads.h"

#include "backend/library/core/Errors.h"

namespace Halyx {

Ads::Ads(const Ref<Session>& session, Ref<IAdViewFactory> views) : _views(std::move(views)) {
    Require(session, "session");
}

void Ads::AddPlacementNormalized(const std::string& placement, float x, float y, float width, float height) {
    if (placement.empty())
        throw std::invalid_argument("Placement identifier cannot be null or empty");
    // Without a factory the entry still goes in, with no view and the state Failed, so the id is
    // known but cannot show.
    const auto [entry, isNew] = _placements.try_emplace(placement);
    if (!isNew || !_views)
        return;

    PlacementController& controller = entry->second;
    controller.view = _views->Create(placement, {{x, y}, {x + width, y + height}});
    controller.view->OnStateChanged.Subscribe(this, [this, placement](State state) {
        _placements.at(placement).state = state;
        _onStateChanged(placement, state);
    });
    controller.view->OnSizeChanged.Subscribe(
        this, [this, placement](int newWidth, int newHeight) { _onSizeChanged(placement, newWidth, newHeight); });
}

bool Ads::Show(const std::string& placement) {
    const PlacementController& controller = GetController(placement);
    // The state is checked first: an entry without a view stays Failed, so its null view is not
    // touched.
    return controller.state != State::Failed && controller.view->Show();
}

const Ads::PlacementController& Ads::GetController(const std::string& placement) const {
    const auto entry = _placements.find(placement);
    if (entry == _placements.end())
        throw std::invalid_argument(placement + " is not a valid placement identifier");
    return entry->second;
}

} // namespace Halyx
