#pragma once

#include "app/Prelude.h"
#include "app/prefs/ISavableDataFactory.h"
#include "events/rewarded_meter/IRewardedMeterScreens.h"
#include "events/rewarded_meter/RewardedMeterEvent.h"

// clang-format off
namespace VornGames::EventSystem { class IEventBus; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Events {

/// The count of one event, kept as one preference value.
struct RewardedMeterSave {
    /// The event that the count belongs to.
    std::string id;
    int amount = 0;

    DESCRIBE(RewardedMeterSave, (), id, amount)
};

/// Published when a milestone is claimed.
struct RewardedMeterRewardClaimedEvent {};

/// The rewarded meter while its live event runs: every ad that the player watches on the meter's screen counts one,
/// and each milestone that the count reaches may be claimed once. The count belongs to an event's id, so a new event
/// starts again from nothing; so do the claims, whose keys hold the id and the milestone's place. Its config makes it
/// with the first event of a run that has something to give, and lets it go before a restart.
class RewardedMeterService : public Object, public IInjectionReady {
public:
    static constexpr const char* REWARDED_METER_KEY = "RewardedMeter";
    /// Of the event's id and the milestone's place.
    static constexpr const char* REWARDED_METER_IS_CLAIMED = "RewardedMeter_IsClaimed_{0}_{1}";
    /// Of the meter's ad, of its gear and chests.
    static constexpr const char* AdPlacement = "rewarded_meter";
    /// Of the currencies that it gives: not the same word as the others, and the reports rely on it.
    static constexpr const char* CurrencyPlacement = "reward_meter";

    /// With the new count, after each counted ad.
    Event<int> OnRewardedAmountChanged;

    void OnReady() override;

    /// Started and holding an event.
    bool IsReady() const { return _isReady && _event.has_value(); }

    void AddRewardedAmount();
    /// For the running event; 0 without one.
    int GetRewardedAmount() const;
    bool HasAnyRewardToClaim() const;
    /// The milestones in order; fails before start-up, without an event, or when it has none.
    bool TryGetRewards(std::vector<Milestone>& rewards) const;
    /// The event's end in Unix seconds; fails without one, and while server time is unknown.
    bool TryGetEndTime(std::int64_t& endDateSec) const;

    /// A later event replaces an earlier one; the landing, if it is there, shows the button to it.
    void SetRewardedMeterEventConfig(RewardedMeterEvent event);

    std::string GetClaimKey(std::size_t index) const;
    bool IsClaimed(std::size_t index) const;
    /// Marks a reached, unclaimed milestone as claimed and tells the bus; the caller grants what it gives, at once.
    /// Empty, with nothing changed, for any other.
    std::optional<Shop::Reward> Claim(std::size_t index);

    enum class WatchResult { Counted, NotWatched, NoAd, NoEvent };
    /// Shows the meter's ad and counts it once it has been watched to the end. It finishes even if the screen that
    /// asked has gone, so that a watched ad is never lost.
    Task<WatchResult> WatchAd();

private:
    Task<> Start();
    void OnRewardedShown(bool success);

    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<VornGames::EventSystem::IEventBus> _eventBus{this};
    Inject<IRewardedMeterScreens> _screens{this, WhileBound};

    std::optional<ISavableData<RewardedMeterSave>> _save;
    std::optional<RewardedMeterEvent> _event;
    bool _isReady = false;
    bool _isStarting = false;
};

} // namespace Events
