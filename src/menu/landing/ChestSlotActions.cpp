/*
 * Decides and carries out what a tap on a chest slot does, leaving screens and toasts to the
 * caller. A claim is expected to follow CheckOffline, since TryClaim itself does not look at the
 * connection.
 */
#include "menu/landing/ChestSlotActions.h"

#include "app/analytics/AnalyticService.h"
#include "app/configs/ApplicationConfigs.h"
#include "backend/library/session/Session.h"
#include "backend/session/ISessionProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Main {

bool ChestSlotActions::StartUnlock(int slot, const Rewards::ChestRewardData& entry) const {
    return _utility->TryAddTimedChest(slot, IsFirstChest(entry));
}

ChestSlotActions::Offline ChestSlotActions::CheckOffline(const Rewards::ChestRewardData& entry) const {
    // A server time of 0 means that none has been received.
    if (Halyx::Session::GetTime() != 0 || IsFirstChest(entry))
        return Offline::No;
    // The no-internet screen retries the connection, which is no use while the device itself is offline.
    const bool canReconnect = !_applicationConfigs->GetData().checkInternetConnection ||
                              _gateway->Services.Session->HasInternetReachability();
    // With the connection check switched off, the screen is chosen without asking for
    // reachability; with it on and the device offline, the toast is.
    return canReconnect ? Offline::ShowNoInternetScreen : Offline::ShowToast;
}

std::optional<ChestSlotActions::Claimed> ChestSlotActions::TryClaim(int slot,
                                                                    const Rewards::ChestRewardData& entry) const {
    Claimed claimed{.chest = entry.ChestData, .isFirstChest = IsFirstChest(entry)};
    // Both calls fill claimed.rewards, so tracking has to wait until after them; a refused claim
    // is not tracked.
    const bool isClaimed = claimed.isFirstChest ? _utility->ForceClaimTimedChest(slot, claimed.rewards)
                                                : _utility->TryClaimTimedChest(slot, claimed.rewards);
    if (!isClaimed)
        return std::nullopt;
    _analyticService->TrackChestOpen(claimed.chest->Id, claimed.rewards, "chest_queue");
    return claimed;
}

const Combat::GearData* ChestSlotActions::FindGrantedGear(const RewardInfos& rewards) {
    for (const RewardInfoPtr& reward : rewards) {
        // The cast gives null for other kinds of reward, which are passed over.
        if (const auto* gear = dynamic_cast<const Rewards::GearRewardInfo*>(reward.get()))
            return gear->Gear;
    }
    return nullptr;
}

} // namespace Main
