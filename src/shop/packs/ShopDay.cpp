#include "shop/packs/ShopDay.h"

#include "backend/library/session/Session.h"

namespace Shop::ShopDay {
namespace {

constexpr std::int64_t SecondsPerDay = 86'400;
/// The OLE date of 1 January 1970.
constexpr std::int64_t UnixEpochDay = 25'569;

} // namespace

int FromUnixSeconds(std::int64_t unixSeconds) {
    // Rounds down for times before 1970 as well, as a whole part of the date does.
    const std::int64_t days = unixSeconds >= 0 ? unixSeconds / SecondsPerDay : (unixSeconds + 1) / SecondsPerDay - 1;
    return static_cast<int>(days + UnixEpochDay);
}

std::optional<int> GetToday() {
    const std::int64_t now = Halyx::Session::GetTime();
    if (now == 0)
        return std::nullopt;
    return FromUnixSeconds(now);
}

} // namespace Shop::ShopDay
