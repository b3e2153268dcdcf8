#include "content/liveops/LiveEventRules.h"

#include "content/liveops/EventContentCheck.h"
#include "content/liveops/LiveOpsConfig.h"
#include "engine/net/codecs/WireJson.h"
#include "framework/configs/ConfigInstaller.h"
#include "framework/configs/ConfigRules.h"

namespace Content::LiveOps {
namespace {

using VornGames::Framework::Configs::ConfigInstaller;
using VornGames::Framework::Configs::ConfigRules;

/// An id names saves and preference keys, so it keeps to letters, digits, '_', '-' and '.'.
bool IsPlainId(const std::string& id) {
    const auto isPlain = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
    };
    return !id.empty() && id.size() <= LiveEventLimits::MaxIdLength && std::ranges::all_of(id, isPlain);
}

/// The dates come first: nothing may subtract them before they are known to be sane.
void CheckTimes(const TableCheck& check, const EventData& calendarEvent) {
    const std::int64_t start = calendarEvent.startDateSec;
    const std::int64_t end = calendarEvent.endDateSec;
    const bool inRange =
        start > 0 && start <= LiveEventLimits::LatestTime && end > 0 && end <= LiveEventLimits::LatestTime;
    if (!check.Require(inRange, "\"startDateSec\" {} and \"endDateSec\" {} have to lie from 1 to {}", start, end,
                       LiveEventLimits::LatestTime))
        return;
    if (!check.Require(end > start, "\"endDateSec\" {} comes before its \"startDateSec\" {}", end, start))
        return;
    check.Require(end - start <= LiveEventLimits::MaxDuration, "it runs for {} s, over the limit of {} s", end - start,
                  LiveEventLimits::MaxDuration);
}

void CheckContent(const TableCheck& check, const EventData& calendarEvent, const EventConfig& config) {
    Json content;
    try {
        content = ReadEventContent(calendarEvent.config);
    } catch (const DataError& error) {
        check.Require(false, "\"config\" {}", error.what());
        return;
    }
    // An event without content is held to the rules of an empty one.
    if (content.is_null())
        content = Json::object();
    // The feature's caps come first: they name the field, and a list over its cap is not written out to be measured.
    const EventContentCheck contentCheck{check};
    config.CheckContent(contentCheck, content);
    if (contentCheck.HasProblems())
        return;
    // Measured as it is written, which is how it is kept.
    const std::size_t bytes = content.dump().size();
    check.Require(bytes <= LiveEventLimits::MaxConfigBytes, "\"config\" is {} bytes, over the limit of {}", bytes,
                  LiveEventLimits::MaxConfigBytes);
}

const EventConfig* FindConfig(const std::string& templateId) {
    const auto& configs = ConfigInstaller::GetDefaults<LiveOpsConfig>().eventConfigs;
    const auto found = std::ranges::find(configs, templateId, &EventConfig::TemplateId);
    return found == configs.end() ? nullptr : *found;
}

void CheckLiveEvent(const TableCheck& check, const EventData& calendarEvent, const EventConfig* config) {
    check.Require(IsPlainId(calendarEvent.id), "\"id\" has to be 1 to {} letters, digits, '_', '-' or '.'",
                  LiveEventLimits::MaxIdLength);
    check.Require(calendarEvent.name.size() <= LiveEventLimits::MaxNameLength,
                  "\"name\" is {} bytes long, over the limit of {}", calendarEvent.name.size(),
                  LiveEventLimits::MaxNameLength);
    CheckTimes(check, calendarEvent);
    if (check.Require(config != nullptr, "no live event is of the template '{}'",
                      calendarEvent.templateId.substr(0, LiveEventLimits::MaxIdLength)))
        CheckContent(check, calendarEvent, *config);
}

void CheckCalendarEvent(const TableCheck& check, const EventData& calendarEvent) {
    CheckLiveEvent(check, calendarEvent, FindConfig(calendarEvent.templateId));
}

} // namespace

Json ReadEventContent(const Json& config) {
    if (config.is_null())
        return config;
    if (config.is_string()) {
        // Text is bounded before it is parsed, so that a huge string costs nothing.
        if (config.get_ref<const std::string&>().size() > LiveEventLimits::MaxConfigBytes)
            throw DataError{fmt::format("is text over the limit of {} bytes", LiveEventLimits::MaxConfigBytes)};
        Json parsed;
        try {
            parsed = WireJson::ParseObject(config.get_ref<const std::string&>());
        } catch (const std::exception&) {
            throw DataError{"is text that is no JSON object"};
        }
        return parsed;
    }
    if (!config.is_object())
        throw DataError{"is not an object"};
    return config;
}

std::string DescribeLiveEvent(const EventData& calendarEvent) {
    if (IsPlainId(calendarEvent.id))
        return fmt::format("the live event '{}'", calendarEvent.id);
    std::string shown;
    for (const char c : calendarEvent.id.substr(0, LiveEventLimits::MaxIdLength))
        shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return fmt::format("the live event of the odd id '{}'", shown);
}

void AddLiveEventRules() {
    ConfigRules<EventData>::Add(CheckCalendarEvent);
}

} // namespace Content::LiveOps
