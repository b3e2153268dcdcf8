/*
 * Opens the rating window when its conditions allow and records the answer in the preferences,
 * which is how the answer outlasts the session. Show checks the conditions and then hands over to
 * ForceShow, which skips them but still needs texts and no window already open. TakeAnswer writes
 * the two keys that AreConditionsMet reads back.
 */
#include "standins/rating/LocalRatingPlugin.h"

#include "engine/net/Reachability.h"
#include "engine/platform/device/UrlOpener.h"
#include "engine/platform/storage/Preferences.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/common/Text.h"

namespace Standins {
namespace {

constexpr const char* HasRatedKey = "RatingPrompt.HasRated";
/// Seconds since the epoch.
constexpr const char* PostponedAtKey = "RatingPrompt.PostponedAt";

void TakeAnswer(const std::string& storePage, bool wantsToRate) {
    if (wantsToRate) {
        // AreConditionsMet looks for the presence of this key, not its value.
        System<Preferences>().SetInt(HasRatedKey, 1);
        System<UrlOpener>().Open(storePage);
    } else {
        System<Preferences>().SetString(PostponedAtKey, std::to_string(Clock::GetUnixTime()));
    }
}

} // namespace

void LocalRatingPlugin::Initialize(Conditions conditions, Texts texts) {
    _conditions = conditions;
    _texts = std::move(texts);
}

bool LocalRatingPlugin::Show() {
    if (!_texts || _prompt || !AreConditionsMet())
        return false;
    ForceShow();
    return true;
}

void LocalRatingPlugin::ForceShow() {
    if (!_texts || _prompt)
        return;
    _prompt =
        Prefab<RatingPrompt>{&Assets::Get<Template>("system/RatingPrompt")}.Instantiate(&Canvas::GetSystemLayer());
    _prompt->SetTexts(*_texts);
    _prompt->OnAnswered.Subscribe(this, std::bind_front(TakeAnswer, storePage));
}

bool LocalRatingPlugin::AreConditionsMet() const {
    const Preferences& preferences = System<Preferences>();
    const auto postponedAt =
        VornGames::Framework::Common::ParseNumber<std::int64_t>(preferences.GetString(PostponedAtKey));
    // Postponed at 1000 with a cooldown of 600, the prompt is held back through 1599 and allowed
    // from 1600. Without a readable time there is no cooldown.
    const bool isCoolingDown = postponedAt && *postponedAt > Clock::GetUnixTime() - _conditions.postponeCooldownSeconds;
    const bool lacksInternet = _conditions.requiresInternet && !System<Reachability>().IsReachable();
    return !preferences.Has(HasRatedKey) && !isCoolingDown && !lacksInternet;
}

} // namespace Standins
