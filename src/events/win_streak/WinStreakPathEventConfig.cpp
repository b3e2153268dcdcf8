#include "events/win_streak/WinStreakPathEventConfig.h"

#include "content/liveops/EventContentCheck.h"
#include "content/liveops/LiveEventRules.h"
#include "events/win_streak/WinStreakPathData.h"
#include "events/win_streak/WinStreakPathService.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace Events::WinStreakPath {
namespace {

using Content::LiveOps::ActivationType;

/// The settings that the event names: the default's for an empty object. Throws `DataError` for anything else that
/// is not an object naming them by a string.
std::string ReadSettingsId(const Json& config, const WinStreakPathDatabase& database) {
    // The backend may send the object as the text of one.
    const Json parsed = config.is_string() ? ParseJson(config.get<std::string>()) : config;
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

Ref<WinStreakPathService> WinStreakPathEventConfig::GetOrCreateService() const {
    if (_service)
        return _service;
    // A run that ended without a restart, as a test's does, leaves its service behind.
    _run.UnbindAll();
    _run.ReleaseAll();
    const Ref<WinStreakPathService> service = _run.InstantiateAndBind<WinStreakPathService>();
    _run.Bind(Ref{this});
    if (const Ref<VornGames::Framework::IVornFrameworkGateway> gateway = _gateway) {
        gateway->OnBeforeRestart.Subscribe(service, [this, gateway, service] {
            _run.UnbindAll();
            gateway->OnBeforeRestart.Unsubscribe(service);
            _run.ReleaseAll();
        });
    }
    return service;
}

void WinStreakPathEventConfig::Initialize(const Content::LiveOps::EventData& calendarEvent,
                                          ActivationType activation) const {
    if (activation == ActivationType::Early)
        return;
    const Ref<const WinStreakPathDatabase> database = _database;
    if (!database) {
        Log::Warning("The win streak event '{}' stays off: no win streak settings are loaded", calendarEvent.id);
        return;
    }
    std::string settingsId;
    try {
        settingsId = ReadSettingsId(calendarEvent.config, *database);
    } catch (const std::exception& error) {
        Log::Warning("The win streak event '{}' stays off: {}", calendarEvent.id, error.what());
        return;
    }
    GetOrCreateService()->RegisterEvent(calendarEvent, activation, settingsId);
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
