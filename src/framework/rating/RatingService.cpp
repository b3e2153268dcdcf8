/*
 * Decides from counters in Preferences, which outlast a launch, whether a moment in the game
 * should bring up the rating prompt. OnReadyToShowRating counts the moment and applies one of two
 * rules: IsFirstDue until a prompt has been tried, IsDueAgain from then on. InitAsync must run
 * first, since the service is disabled until it has read the configuration.
 */
#include "framework/rating/RatingService.h"

#include "engine/platform/storage/Preferences.h"

namespace VornGames::Framework::Rating {
namespace {

/// Moments since the last prompt.
constexpr const char* CheckCountKey = "RatingService.CheckCount";
// Used as a flag, not a count: a prompt sets it to 1, and 0 means there has been none.
constexpr const char* ShowCountKey = "RatingService.ShowCount";
/// Happy moments before the first prompt.
constexpr const char* HappyCountKey = "RatingService.HappyCount";

bool HasEverShown() {
    return System<Preferences>().GetInt(ShowCountKey) != 0;
}

int GetCheckCount() {
    return System<Preferences>().GetInt(CheckCountKey);
}

int CountMoment() {
    System<Preferences>().SetInt(CheckCountKey, GetCheckCount() + 1);
    return GetCheckCount();
}

int GetHappyCount() {
    return System<Preferences>().GetInt(HappyCountKey);
}

// Returns the total either way; an unhappy moment just leaves it as it was.
int CountHappyMoment(bool isPlayerHappy) {
    if (isPlayerHappy)
        System<Preferences>().SetInt(HappyCountKey, GetHappyCount() + 1);
    return GetHappyCount();
}

} // namespace

Task<> RatingService::InitAsync() {
    const Configs::VornFrameworkConfigData& config = _configs->GetData();
    _isEnabled = config.IsAppRaterEnabled;
    _minimumGamesPlayed = config.AppRaterMinimumNumberOfGamesPlayed;
    _firstRatingThreshold = config.FirstRatingThreshold;
    if (_isEnabled) {
        // Set before the plugin is initialized. When rating is disabled the plugin is left
        // untouched, yet the service still becomes ready.
        _plugin->storePage = _settings->GetStoreUrl();
        _plugin->Initialize(
            {.requiresInternet = true, .postponeCooldownSeconds = config.AppRaterPostponeCooldownInSeconds},
            {.title = "Like the game?",
             .message = "Would you like to rate us?",
             .rateButton = "Rate",
             .postponeButton = "Later"});
    }
    _isReady = true;
    co_return;
}

// Only reads the counters, so asking does not count as a moment.
bool RatingService::WillShowFirstRating() const {
    return _isEnabled && !HasEverShown() && GetCheckCount() + 1 > _firstRatingThreshold &&
           2 * (GetHappyCount() + 1) >= _firstRatingThreshold;
}

bool RatingService::OnReadyToShowRating(bool isPlayerHappy) {
    if (!_isEnabled)
        return false;
    const bool isDue = HasEverShown() ? IsDueAgain(isPlayerHappy) : IsFirstDue(isPlayerHappy);
    if (!isDue)
        return false;
    // The counters are written before the plugin is asked, so the next try waits for a full run of
    // moments whatever Show returns.
    System<Preferences>().SetInt(CheckCountKey, 0);
    Log("Trying To Show Rating!");
    System<Preferences>().SetInt(ShowCountKey, 1);
    return _plugin->Show();
}

bool RatingService::IsFirstDue(bool isPlayerHappy) const {
    // Not at one lucky win among losses: the first ask also waits for half as many happy moments as it counts.
    const int moments = CountMoment();
    // Both counts are taken before the test below, whose `&&` would otherwise skip them. With a
    // threshold of 5, the fifth moment with two happy ones is not enough (4 < 5), while a third
    // happy one is (6 >= 5).
    const int happyMoments = CountHappyMoment(isPlayerHappy);
    return isPlayerHappy && moments >= _firstRatingThreshold && 2 * happyMoments >= _firstRatingThreshold;
}

bool RatingService::IsDueAgain(bool isPlayerHappy) const {
    // A minimum below 1 means no repeat prompts, and the moment is not counted. With a minimum of
    // 10, nine moments are turned down; if the tenth is unhappy the count stays, so the next happy
    // one is due at once.
    if (_minimumGamesPlayed < 1 || CountMoment() < _minimumGamesPlayed) {
        Log("Cant Show.");
        return false;
    }
    if (!isPlayerHappy)
        Log("Cant Show. Not Highscore nor level complete!");
    return isPlayerHappy;
}

Task<> RatingService::ForceShowTesting() {
    // The plugin's store page is swapped for the sample game's and put back one second after the
    // prompt is requested.
    const std::string ownPage = std::exchange(_plugin->storePage, _settings->GetStoreUrl("com.vorngames.sample"));
    _plugin->ForceShow();
    co_await Wait::Seconds(1);
    _plugin->storePage = ownPage;
}

void RatingService::Log(std::string_view message) const {
    Common::VornLog::Log("VornGames.Framework.RatingService", "Rating Interval: {0} - Current Count: {1} -- {2}",
                         GetCheckCount(), _minimumGamesPlayed, message);
}

} // namespace VornGames::Framework::Rating
