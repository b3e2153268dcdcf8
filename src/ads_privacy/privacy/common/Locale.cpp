/*
 * Settles which locale applies, falling back to the device's, and formats times with ICU in the
 * device's culture.
 */
#include "ads_privacy/privacy/common/Locale.h"

#include "engine/platform/device/DeviceInfo.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

namespace Halyx::Locale {

std::string OrDevice(const std::string& locale) {
    return locale.empty() ? System<DeviceInfo>().locale : locale;
}

std::string ToTag(const std::string& locale) {
    std::string tag = OrDevice(locale);
    std::ranges::replace(tag, '_', '-');
    return tag;
}

std::string FormatDateTime(std::int64_t unixSeconds) {
    const std::unique_ptr<icu::DateFormat> format{icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kShort, icu::DateFormat::kShort, icu::Locale{System<DeviceInfo>().locale.c_str()})};
    if (!format)
        throw std::runtime_error{"There is no date format for this locale"};
    // The offset comes from the engine's clock, which playtests replace.
    format->setTimeZone(*icu::TimeZone::getGMT());
    // The local offset is added to the time, which is then formatted as GMT: second 0 with an
    // offset of one hour reads 01:00. Setting a local zone on the format would count the offset
    // twice. ICU takes milliseconds, so `UtcTime` must count in them.
    const UtcTime time{std::chrono::seconds{unixSeconds}};
    icu::UnicodeString text;
    format->format(static_cast<UDate>((time + Clock::GetLocalOffset(time)).time_since_epoch().count()), text);
    // The fonts have no narrow space.
    text.findAndReplace(u"\u202F", u" ");
    std::string utf8;
    return text.toUTF8String(utf8);
}

} // namespace Halyx::Locale
