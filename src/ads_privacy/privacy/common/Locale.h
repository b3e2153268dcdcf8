#pragma once

#include "engine/Prelude.h"

namespace Halyx::Locale {

/// The device's when `locale` is empty.
std::string OrDevice(const std::string& locale);
/// The same, and "pt_BR" becomes "pt-BR".
std::string ToTag(const std::string& locale);
/// A short date and time by the device's wall clock, as the device's culture writes them.
std::string FormatDateTime(std::int64_t unixSeconds);

} // namespace Halyx::Locale
