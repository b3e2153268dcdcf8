/*
 * Declares the service that gameplay code calls to report events, along with the saves and
 * services that it reads for the player's state. Callers use a specific Track method where there
 * is one, or TrackCustom with a name of their own. IAnalyticsPlayerState is only forward-declared,
 * because its header includes this one for GearRewardData; including it here would close a circle.
 */
#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "core/currency/CurrencySave.h"
#include "core/rewards/RewardInfo.h"
#include "framework/analytics/Parameters.h"

// clang-format off
namespace App { struct CurrencyDatabase; class IAnalyticsPlayerState; class PlayerSave; }
namespace Combat { enum class GearType; }
namespace Core { class PlayerProfileSave; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace App {

/// The game's one door to analytics. Every event goes out with the player's state of that moment.
class AnalyticService : public Object, public IInjectionReady {
public:
    using Parameters = VornGames::Framework::Analytics::Parameters;

    // A piece of gear won from a chest, as IAnalyticsPlayerState::GetGearIn returns it and the
    // chest event lists it.
    struct GearRewardData {
        std::string id;
        int amount = 0;

        DESCRIBE(GearRewardData, (), id, amount)
    };

    void TrackPlayerState();

    /// Also starts the timer that the two ends report as "duration".
    void TrackLevelStart(const std::string& modeName, const Parameters& parameters);
    // Needs a TrackLevelStart before it, or the duration has no start to count from.
    void TrackLevelEnd(const std::string& modeName, Parameters parameters);
    // Sends its event without touching the timer.
    void TrackChallengesStart(const std::string& challengeType, const Parameters& parameters);
    void TrackChallengesEnd(const std::string& challengeType, Parameters parameters);

    void TrackTutorialStart(const std::string& tutorialId);
    void TrackTutorialEnd(const std::string& tutorialId);
    void TrackSpecialOffer(const std::string& offerName, const std::string& placement);
    void TrackCurrencyChange(const std::string& category, CurrencyChangeType changeType, const std::string& currencyId,
                             int delta);
    void TrackGearUpgrade(Combat::GearType gearType, const std::string& gearId, int level);
    // Works out the amounts and the gear from the rewards, then calls the overload below.
    void TrackChestOpen(const std::string& chestId, const RewardInfos& rewards, const std::string& placement);
    // For a caller that already has the amounts at hand.
    void TrackChestOpen(const std::string& chestType, int gold, int gems, int tickets,
                        const std::vector<GearRewardData>& gear, const std::string& placement);
    void TrackNewFeature(const std::string& featureName);
    void TrackNewMode(const std::string& modeName);
    // Sends the name and parameters unchanged, after SetUserProperties.
    void TrackCustom(const std::string& eventName, const Parameters& parameters);

    // Sends no event itself, so it can also be called alone to bring the properties up to date.
    void SetUserProperties();

    void OnReady() override;

private:
    void HandleCurrencyChangeAnalytic(const CurrencyChangeData& change);
    // Returns the parameters with "duration" set, for both kinds of end.
    Parameters WithDuration(Parameters parameters) const;

    Inject<CurrencySave> _currencySave{this};
    Inject<const CurrencyDatabase> _currencyDatabase{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<IAnalyticsPlayerState> _playerState{this};
    Inject<PlayerProfileSave> _playerProfileSave{this};
    Inject<PlayerSave> _playerSave{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};

    // Server time, or device time when there is none. Written only by TrackLevelStart, and 0 until
    // the first level starts.
    std::int64_t _startLevelTime = 0;
};

} // namespace App
