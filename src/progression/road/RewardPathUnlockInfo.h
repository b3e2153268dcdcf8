#pragma once

#include "app/features/IRoadUnlocks.h"
#include "rewards/kinds/UnlockRewards.h"

namespace App {
class ChallengesConfigs;
}

namespace App {
struct CurrencyDatabase;
}
namespace Core {
class CurrencySave;
}

namespace Progression {

class RewardPathManager;
struct RewardPathEntry;

using App::UnlockInfo;

/// Answers whether the trophy road has unlocked something. The answers follow the trophies that the player held at the
/// last `UpdateInfos`, so an unlock can be lost again. What is not on the road stays locked, except for a tour.
class RewardPathUnlockInfo : public Object, public IInjectionReady, public App::IRoadUnlocks {
public:
    void UpdateInfos();
    /// True until an update has finished, during which everything reads as locked.
    bool IsInvalidated() const { return _isInvalidated; }

    // Each gives null for something that is not on the road.
    const UnlockInfo<Main::TourData>* GetTourUnlockInfo(const Main::TourData* tour) const;
    const UnlockInfo<App::FeatureData>* GetFeatureUnlockInfo(const App::FeatureData* feature) const override;
    const UnlockInfo<Game::ModeData>* GetModeUnlockInfo(const Game::ModeData* mode) const;

    bool IsTourUnlocked(const Main::TourData* tour) const { return IsUnlocked(GetTourUnlockInfo(tour)); }
    bool IsModeUnlocked(const Game::ModeData* mode) const { return IsUnlocked(GetModeUnlockInfo(mode)); }

    int GetLastTourIndexUnlocked() const override;
    /// The first tour when none is unlocked.
    const Main::TourData* GetLastTourUnlocked() const;

    void OnReady() override { UpdateInfos(); }

private:
    template <class T>
    using Infos = OrderedMap<std::string, UnlockInfo<T>>;

    template <class T>
    static bool IsUnlocked(const UnlockInfo<T>* info) {
        return info && info->IsUnlocked;
    }

    Task<> CacheOnceReady();
    void Cache();
    void Cache(const RewardPathEntry& entry, float trophies);

    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
    Inject<const Main::TourDatabase> _tourDatabase{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<RewardPathManager> _rewardPathManager{this};
    Inject<App::ChallengesConfigs> _challengesConfigs{this, WhileBound};

    Infos<Main::TourData> _tours;
    Infos<App::FeatureData> _features;
    Infos<Game::ModeData> _modes;
    bool _isInvalidated = true;
};

} // namespace Progression
