#include "events/win_streak/WinStreakPathEventConfig.h"

#include "content/liveops/EventContentCheck.h"
#include "content/liveops/LiveEventRules.h"
#include "events/win_streak/WinStreakPathData.h"
#include "events/win_streak/WinStreakPathService.h"

namespace Events::WinStreakPath {
namespace {

using Content::LiveOps::ActivationType;

/// The settings that the event names: the default's for an empty object. Throws `DataError` for anything else that
/// is not an object naming them by a string.
std::string ReadSettingsId(const Json& config, const WinStreakPathDatabase& database) {
    const Json parsed = Content::LiveOps::LiveEventConfig::ReadContent(config);
    if (!parsed.is_object())
        throw DataError{"its config is not an object"};
    if (parsed.empty())
        return database.DefaultSettingsData ? database.DefaultSettingsData->EventContentData.settingsId : "";
    // The rest of the content comes from the settings themselves, whatever the calendar says.
    const auto id = parsed.find("settingsId");
    if (id == parsed.end())
        return "";
    if (!id->is_string())
        throw DataError{"its settingsId is not a string"};
    return id->get<std::string>();
}

} // namespace

void WinStreakPathEventConfig::Take(const Content::LiveOps::EventData& calendarEvent, ActivationType activation) const {
    constexpr std::string_view What = "win streak event";
    if (!Database)
        return StayOff(What, calendarEvent, "its event config names no win streak database");
    std::string settingsId;
    try {
        settingsId = ReadSettingsId(calendarEvent.config, *Database);
    } catch (const std::exception& error) {
        return StayOff(What, calendarEvent, error.what());
    }
    // The service's settings and save are bound with it for the run, and let go with it before a restart.
    const Ref<WinStreakPathService> service = GetOrMakeService<WinStreakPathService>(
        _service, [this](BindingScope& run) { run.Bind(Database); },
        [this](BindingScope& run, const Ref<WinStreakPathService>& made) {
            run.Bind(Ref{this});
            // A service that is not ready has no save yet, and stays off as it registers the event.
            if (const Ref<WinStreakPathSave> save = made->GetSave())
                run.Bind(save);
            // The match's end hands the streak its result through this, before the saves commit.
            run.Bind(Ref<Main::IWinStreakResults>{made});
        });
    service->RegisterEvent(calendarEvent, activation, settingsId);
}

void WinStreakPathEventConfig::CheckContent(const Content::LiveOps::EventContentCheck& check,
                                            const Json& content) const {
    using Content::LiveOps::LiveEventLimits;
    // Only the settings' id is played; the rest of the content is the settings' own, but it is kept with the event.
    constexpr std::size_t MaxRounds = 32;
    constexpr std::int64_t LastRoundMode = 2;
    check.Text(content, "", "settingsId", LiveEventLimits::MaxIdLength);
    check.Integer(content, "", "minimumTrophyCount", 0, LiveEventLimits::MaxAmount);
    check.Integer(content, "", "roundMode", 0, LastRoundMode);
    check.List(content, "", "rounds", MaxRounds);
    check.Object(content, "", "onboardingRound");
}

} // namespace Events::WinStreakPath
