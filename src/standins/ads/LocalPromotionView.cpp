/*
 * Lets one promotion ad at a time pass from shown to hidden to ready again; the opening itself is
 * posted to the event queue.
 */
#include "standins/ads/LocalPromotionView.h"

#include "backend/library/core/EventQueue.h"

namespace Standins {

bool LocalPromotionView::Show() {
    if (std::exchange(_isBusy, true))
        return false;
    Halyx::EventQueue::Post({this, &LocalPromotionView::Display});
    return true;
}

void LocalPromotionView::OnExpire() {
    if (_ad)
        _ad->GetNode().Destroy();
}

void LocalPromotionView::ReportReady() {
    Halyx::EventQueue::Post({this, [this] { OnStateChanged.Raise(State::Ready); }});
}

void LocalPromotionView::Display() {
    _ad = PlaceholderAd::Open(PlaceholderAd::Kind::Promotion);
    _ad->OnClosed.Subscribe(this, [this] {
        // Cleared before the events go out, so that a listener may call Show again as soon as it
        // hears Hidden.
        _isBusy = false;
        ReportReady();
        OnStateChanged.Raise(State::Hidden);
    });
    OnStateChanged.Raise(State::Shown);
}

} // namespace Standins
