/*
 * Declares the calls by which game code reports levels, challenges, tutorials, currency changes,
 * gear, chests and new features, and holds the injected saves and services that describe the
 * player. A start has to be tracked before its end, because the ends report the time since a
 * stored start. The describing helpers are const and return JSON, so gathering the state leaves
 * the service's own fields as they were.
 */
#pragma once

#include "app/prefs/ISavableDataFactory.h"
#include "combat/gear/GearData.h"
#include "core/currency/CurrencySave.h"
#include "core/rewards/RewardInfo.h"
#include "framework/analytics/Parameters.h"

// clang-format off
namespace App { struct CurrencyDatabase; class PlayerSave; }
namespace Combat { class GearSave; class GearUtility; }
namespace Core { class PlayerProfileSave; }
namespace CustomizationSystem { class CustomizationService; }
namespace Main { class LeagueSave; }
namespace Progression { class RewardPathUnlockInfo; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
// clang-format on

namespace Content {

/// The game's one door to analytics. Every event goes out with the player's state of that moment.
class AnalyticService : public Object, public IInjectionReady {
public:
    using Parameters = VornGames::Framework::Analytics::Parameters;

    // For callers that hold gear as an id and a count. A field added here must also go into the
    // DESCRIBE list to be described with the others.
    struct GearRewardData {
        std::string id;
        int amount = 0;

        DESCRIBE(GearRewardData, (), id, amount)
    };

    void TrackPlayerState();

    /// Also starts the timer that the two ends report as "duration".
    void TrackLevelStart(const std::string& modeName, const Parameters& parameters);
    // Takes its parameters by value, unlike the start, so the duration can be added without
    // touching the caller's set.
    void TrackLevelEnd(const std::string& modeName, Parameters parameters);
    // There is one start time for levels and challenges together, so two runs that overlap cannot
    // be timed apart.
    void TrackChallengesStart(const std::string& challengeType, const Parameters& parameters);
    void TrackChallengesEnd(const std::string& challengeType, Parameters parameters);

    void TrackTutorialStart(const std::string& tutorialId);
    void TrackTutorialEnd(const std::string& tutorialId);
    void TrackSpecialOffer(const std::string& offerName, const std::string& placement);
    void TrackCurrencyChange(const std::string& category, CurrencyChangeType changeType, const std::string& currencyId,
                             int delta);
    void TrackGearUpgrade(Combat::GearType gearType, const std::string& gearId, int level);
    void TrackChestOpen(const std::string& chestId, const RewardInfos& rewards, const std::string& placement);
    // For chests whose contents are already split into currency amounts and a list of gear; the
    // overload above takes the rewards whole.
    void TrackChestOpen(const std::string& chestType, int gold, int gems, int tickets,
                        const std::vector<GearRewardData>& gear, const std::string& placement);
    void TrackNewFeature(const std::string& featureName);
    void TrackNewMode(const std::string& modeName);
    void TrackCustom(const std::string& eventName, const Parameters& parameters);

    void SetUserProperties();

    void OnReady() override;

private:
    void HandleCurrencyChangeAnalytic(const CurrencyChangeData& change);
    // Hands back the extended copy. Being const, it does not restart the timer.
    Parameters WithDuration(Parameters parameters) const;
    Json DescribeEquippedGear() const;
    Json DescribeOwnedGear() const;
    Json DescribeStats() const;

    // Several of the injected types are only forward declared above, so a source file that calls
    // into them has to include their headers itself.
    Inject<Combat::GearSave> _gearSave{this};
    Inject<Main::LeagueSave> _leagueSave{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<ISavableDataFactory> _savableDataFactory{this};
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<PlayerProfileSave> _playerProfileSave{this};
    Inject<App::PlayerSave> _playerSave{this};
    Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<Combat::GearUtility> _gearUtility{this};
    Inject<CustomizationSystem::CustomizationService> _customizationService{this};

    // Holds a single start, so a later one overwrites it; 0 until one is stored.
    std::int64_t _startLevelTime = 0;
};

} // namespace Content
