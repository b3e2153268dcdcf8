#pragma once

#include "core/injection/InjectContext.h"
#include "progression/round_end/RoundEndDatabase.h"
#include "rewards/fallback/FallbackRewardData.h"
#include "shop/catalogue/ShopSettingsData.h"

namespace Shop {
class PendingPlayRequest;
}

namespace Main {

/// The services of the menu scene. What a match is to cost waits in its `PendingPlayRequest` and is paid only when the
/// scene really ends, so that backing out of matchmaking costs nothing.
class MainContext : public InjectContext {
protected:
    void OnInjectStart() override;
    void OnContextDestroy() override;

private:
    const RoundEndDatabase* roundEndDatabase = nullptr;
    const Rewards::FallbackRewardDatabase* fallbackRewardDatabase = nullptr;
    const Shop::ShopSettingsData* shopSettingsData = nullptr;

    Ref<Shop::PendingPlayRequest> _pendingPlayRequest;

    DESCRIBE(MainContext, (InjectContext), roundEndDatabase, fallbackRewardDatabase, shopSettingsData)
};

} // namespace Main
