/*
 * Turns a push message's JSON into a `PushNotification`. The known keys are read from the top
 * level, then on iPhone the `aps` object is laid over them, and whatever is not reserved is kept
 * as a custom parameter.
 */
#include "framework/push/PushNotification.h"

#include "engine/net/codecs/WireJson.h"
#include "framework/common/Text.h"
#include "framework/common/VornPlatformSpecific.h"

#include <boost/algorithm/string/predicate.hpp>

namespace VornGames::Framework::Push {
namespace {

using WireJson::Member;

// Some senders write every value as text, and others write numbers as numbers.

std::string ReadText(const Json& object, const std::string& key) {
    // A number 5 reads as "5" and a true as "true", so callers need to deal only with text.
    const Json& value = Member(object, key);
    return value.is_number() || value.is_boolean() ? value.dump() : WireJson::Text(object, key);
}

int ReadBadge(const Json& object) {
    const Json& value = Member(object, "badge");
    // Both 3 and "3" give 3, and what does not parse as a number gives 0.
    return Common::ParseNumber<int>(value.is_string() ? value.get<std::string>() : WireJson::Write(value)).value_or(0);
}

// Keys kept out of the custom parameters. A key newly read in `FromPayload` belongs here too, or
// it would also turn up among them.
bool IsReserved(std::string_view key) {
    static constexpr std::array Reserved{"aps",        "title", "body", "sound",       "badge", "clicked",
                                         "campaignId", "ttl",   "from", "collapseKey", "alert"};
    return std::ranges::find(Reserved, key) != Reserved.end();
}

void ApplyAps(const Json& aps, PushNotification& notification) {
    // An empty value leaves the top-level one standing. The badge has no such fallback and is
    // taken from `aps` outright.
    const auto prefer = [](std::string& field, std::string value) {
        if (!value.empty())
            field = std::move(value);
    };
    prefer(notification.Title, ReadText(Member(aps, "alert"), "title"));
    prefer(notification.Body, ReadText(Member(aps, "alert"), "body"));
    prefer(notification.Sound, ReadText(aps, "sound"));
    notification.Badge = ReadBadge(aps);
}

} // namespace

PushNotification PushNotification::FromPayload(const Json& payload) {
    if (!payload.is_object())
        throw DataError{"the payload is not an object"};
    // `clicked` may come as a boolean or as text in any case, since `ReadText` makes text of both.
    PushNotification notification{
        .Title = ReadText(payload, "title"),
        .Body = ReadText(payload, "body"),
        .Sound = ReadText(payload, "sound"),
        .CampaignId = ReadText(payload, "campaignId"),
        .IsClicked = boost::iequals(ReadText(payload, "clicked"), "true"),
        .Badge = ReadBadge(payload),
        .TTL = ReadText(payload, "ttl"),
        .From = ReadText(payload, "from"),
        .CollapseKey = ReadText(payload, "collapseKey"),
    };
    // Elsewhere `aps` is passed over, and being reserved it does not reach the custom parameters
    // either.
    if (Common::CurrentPlatform == Common::RuntimePlatform::IPhonePlayer && Member(payload, "aps").is_object())
        ApplyAps(Member(payload, "aps"), notification);
    for (const auto& [key, value] : payload.items()) {
        // These keep their JSON value as sent, without the conversion to text.
        if (!IsReserved(key))
            notification.CustomParams.Set(key, value);
    }
    return notification;
}

} // namespace VornGames::Framework::Push
