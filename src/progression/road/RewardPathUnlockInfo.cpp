/*
 * Caches the threshold of the tours, features and modes among the road's fixed rewards, and
 * whether the balance reaches it. UpdateInfos empties the maps and fills them again, at once or
 * when the road manager is ready; until then lookups find nothing. A later change of the balance
 * shows only after another UpdateInfos.
 */
#include "progression/road/RewardPathUnlockInfo.h"

#include "app/economy/CurrencyDatabase.h"
#include "core/currency/CurrencySave.h"
#include "progression/road/RewardPathManager.h"

namespace Progression {

void RewardPathUnlockInfo::UpdateInfos() {
    // The maps must be empty before caching: a key already present is not replaced, so old answers
    // would outlive the update.
    _tours.clear();
    _features.clear();
    _modes.clear();
    _isInvalidated = true;
    if (_rewardPathManager->IsReady())
        Cache();
    else
        CacheOnceReady().Forget();
}

const UnlockInfo<Main::TourData>* RewardPathUnlockInfo::GetTourUnlockInfo(const Main::TourData* tour) const {
    return tour ? _tours.Find(tour->Uid) : nullptr;
}

const UnlockInfo<App::FeatureData>* RewardPathUnlockInfo::GetFeatureUnlockInfo(const App::FeatureData* feature) const {
    return feature ? _features.Find(feature->Uid) : nullptr;
}

const UnlockInfo<Game::ModeData>* RewardPathUnlockInfo::GetModeUnlockInfo(const Game::ModeData* mode) const {
    return mode ? _modes.Find(mode->Id) : nullptr;
}

int RewardPathUnlockInfo::GetLastTourIndexUnlocked() const {
    const auto& tours = _tourDatabase->Tours;
    // Searched from the back, so locked tours before the match do not matter. With 5 tours and a
    // match at index 2, rend - last is 3 and the result 2; with no match, last is rend and the
    // result -1.
    const auto last = std::find_if(tours.rbegin(), tours.rend(), [this](auto* tour) { return IsTourUnlocked(tour); });
    return static_cast<int>(tours.rend() - last) - 1;
}

const Main::TourData* RewardPathUnlockInfo::GetLastTourUnlocked() const {
    return _tourDatabase->At(GetTourIndex());
}

Task<> RewardPathUnlockInfo::CacheOnceReady() {
    co_await Wait::Until([this] { return _rewardPathManager->IsReady(); });
    // Several updates may be waiting at the same time: the first to wake caches for them all, and
    // the others have nothing left to do.
    if (_isInvalidated)
        Cache();
}

void RewardPathUnlockInfo::Cache() {
    const float trophies = _currencySave->GetValue(_currencyDatabase->Trophy()->Uid);
    for (const RewardPathEntry& entry : _rewardPathManager->GetCurrentPath().Rewards)
        Cache(entry, trophies);
    // Runs after the road's entries, so that only tours without a place among them open at 0
    // trophies.
    for (const Main::TourData* tour : _tourDatabase->Tours) {
        if (!_tours.Contains(tour->Uid))
            _tours.Set(tour->Uid, {tour, 0, true});
    }
    _isInvalidated = false;
}

void RewardPathUnlockInfo::Cache(const RewardPathEntry& entry, float trophies) {
    // Should something stand on the road twice, its first place counts.
    const auto add = [&](auto& infos, const std::string& key, const auto* data) {
        if (!infos.Contains(key))
            infos.Set(key, {data, entry.TrophyThreshold, trophies >= static_cast<float>(entry.TrophyThreshold)});
    };
    // A reward of another kind, or a null one, fails every cast below and leaves no info behind.
    const IRewardData* reward = entry.Reward.get();
    if (const auto* tour = dynamic_cast<const Rewards::TourRewardData*>(reward))
        add(_tours, tour->Tour->Uid, tour->Tour);
    else if (const auto* feature = dynamic_cast<const Rewards::FeatureRewardData*>(reward))
        add(_features, feature->Feature->Uid, feature->Feature);
    else if (const auto* mode = dynamic_cast<const Rewards::ModeRewardData*>(reward))
        add(_modes, mode->Mode->Id, mode->Mode);
    else if (const auto* challenge = dynamic_cast<const Rewards::IChallengeRewardData*>(reward))
        // The hub offers a challenge from its entry's threshold on; there is nothing to cache.
        challenge->SetTrophyThreshold(entry.TrophyThreshold, _challengesConfigs.Get());
}

} // namespace Progression
