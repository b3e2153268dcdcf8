/*
 * Fills the fields from `uname` and the locale variables of the environment; language and country
 * are then cut from `locale` on request.
 */
#include "engine/platform/device/DeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {

void DeviceInfo::Detect() {
    // If `uname` fails, the three defaults stay.
    if (utsname system{}; uname(&system) == 0) {
        model = fmt::format("Desktop {}", system.machine);
        osName = system.sysname;
        osVersion = system.release;
    }
    for (const char* variable : {"LANG", "LC_MESSAGES", "LC_ALL"}) { // Each overrides those before it.
        if (const char* name = std::getenv(variable))
            SetSystemLocale(name);
    }
}

void DeviceInfo::SetSystemLocale(std::string_view name) {
    std::string tag{name.substr(0, name.find_first_of(".@"))};
    // Returning here keeps the earlier locale, so LC_ALL=C does not undo what LANG gave.
    if (tag.empty() || tag == "C" || tag == "POSIX")
        return;
    std::ranges::replace(tag, '_', '-');
    locale = std::move(tag);
}

std::string DeviceInfo::GetLanguage() const {
    return locale.substr(0, locale.find('-'));
}

std::string DeviceInfo::GetCountry() const {
    // The last dash counts: "zh-Hant-TW" gives "TW".
    const std::size_t dash = locale.rfind('-');
    return dash == std::string::npos ? "" : locale.substr(dash + 1);
}

} // namespace Engine
