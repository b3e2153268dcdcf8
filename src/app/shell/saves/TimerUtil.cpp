/*
 * Compares the session's clock with a saved end time.
 */
#include "app/shell/saves/TimerUtil.h"

#include "app/meta/DateTimeExtensions.h"
#include "backend/library/session/Session.h"

namespace App {

bool TimerUtil::IsTimerOver(const std::string& id) const {
    const auto now = static_cast<std::uint64_t>(Halyx::Session::GetTime());
    // Without the zero test, an unset timer would read as over before server time is known, since
    // 0 >= 0.
    return now != 0 && now >= GetTimerUnixTime(id);
}

} // namespace App
