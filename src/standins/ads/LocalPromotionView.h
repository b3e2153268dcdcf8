#pragma once

#include "ads_privacy/ads/promotion/IAdView.h"
#include "standins/ads/PlaceholderAd.h"

namespace Standins {

/// A cross-promotion placement whose ad is a placeholder, and always fills the screen.
class LocalPromotionView : public Object, public Halyx::IAdView {
public:
    class Factory : public Object, public Halyx::IAdViewFactory {
    public:
        Owned<IAdView> Create(const std::string& /*placement*/, Rect /*area*/) override {
            return Make<LocalPromotionView>();
        }
    };

    bool Show() override;

protected:
    void OnMade() override { ReportReady(); }
    void OnExpire() override;

private:
    void ReportReady();
    void Display();

    Ref<PlaceholderAd> _ad;
    bool _isBusy = false;
};

} // namespace Standins
