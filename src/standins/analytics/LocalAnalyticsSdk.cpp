/*
 * Turns each analytics event into a JSON record with a time and a kind, and appends it to an
 * outbox. Initialize checks the platform's keys first and then records the start of a session.
 */
#include "standins/analytics/LocalAnalyticsSdk.h"

#include "engine/platform/storage/Outbox.h"

namespace Standins {

using namespace VornGames::Framework;

namespace {

void Note(std::string_view kind, const Json& fields) {
    Json record{{"time", Clock::GetUnixTime()}, {"kind", kind}};
    // Merged last, so a field named "time" or "kind" would replace the one set above.
    record.update(fields);
    Outbox::Append("analytics", record);
}

} // namespace

void LocalAnalyticsSdk::Initialize() {
    const Keys keys = platforms.GetOr(Common::CurrentPlatform, {});
    if (keys.gameKey.empty() || keys.secretKey.empty())
        throw std::invalid_argument{"The analytics SDK has no keys for this platform"};
    Note("session", Json::object());
}

void LocalAnalyticsSdk::Send(const Analytics::DesignEvent& event) {
    Note("design", ToJson(event));
}

void LocalAnalyticsSdk::Send(const Analytics::ProgressEvent& event) {
    Note("progression", ToJson(event));
}

void LocalAnalyticsSdk::Send(const Analytics::AdEvent& event) {
    Note("ad", ToJson(event));
}

} // namespace Standins
