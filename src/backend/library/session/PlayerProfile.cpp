#include "backend/library/session/PlayerProfile.h"

#include "engine/net/codecs/WireJson.h"
#include "engine/platform/storage/Files.h"

namespace Halyx {
namespace {

Json ReadObject(const Json& json, const std::string& key) {
    const Json& member = WireJson::Member(json, key);
    return member.is_object() ? member : Json::object();
}

} // namespace

Json PlayerData::ToWire() const {
    const auto orNull = [](const std::string& text) { return text.empty() ? Json() : Json(text); };
    return {{"public", Public}, {"private", Private}, {"gender", orNull(Gender)}, {"birthday", orNull(Birthday)}};
}

PlayerProfile PlayerProfile::FromWire(const Json& player) {
    const std::string id = WireJson::Text(player, "id");
    if (!Files::IsSafeRelativePath(id) || id.find('/') != std::string::npos)
        throw CodecError("The player's id is missing or unusable");
    const Json& data = WireJson::Member(player, "data");
    return {.PlayerId = id,
            .CustomerId = WireJson::Text(player, "customerId"),
            .IsMigrated = WireJson::Flag(player, "migrated"),
            .Networks = ReadNetworkIds(player),
            .Data = {ReadObject(data, "public"), ReadObject(data, "private"), WireJson::Text(data, "gender"),
                     WireJson::Text(data, "birthday")},
            .Created = UtcTime(std::chrono::milliseconds(WireJson::Integer(player, "created")))};
}

} // namespace Halyx
