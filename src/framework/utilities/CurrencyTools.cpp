/*
 * Formats money through ICU and looks up currency symbols, both by way of the table of currency
 * cultures. A code found there is written as its locale does, and any other falls back to the
 * device's locale. `TruncateDecimal` stands apart and works on plain numbers.
 */
#include "framework/utilities/CurrencyTools.h"

#include "engine/platform/device/DeviceInfo.h"
#include "engine/runtime/Runtime.h"
#include "framework/utilities/CurrencyCultures.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>

#include <cmath>

namespace VornGames::Framework::Common::CurrencyTools {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

} // namespace

std::optional<std::string> TryGetCurrencySymbol(std::string_view isoCode) {
    const CurrencyCulture* culture = FindCurrencyCulture(isoCode);
    return culture ? std::optional(std::string{culture->symbol}) : std::nullopt;
}

std::string FormatCurrency(double amount, std::string_view currencyCode) {
    using namespace icu::number;
    // The table is searched by capitals, so "usd" works here, while `TryGetCurrencySymbol` passes
    // its code on as it is.
    const std::string isoCode = boost::to_upper_copy(std::string{currencyCode});
    UErrorCode status = U_ZERO_ERROR;
    LocalizedNumberFormatter formatter;
    if (const CurrencyCulture* culture = FindCurrencyCulture(isoCode)) {
        formatter = NumberFormatter::withLocale(icu::Locale{std::string{culture->locale}.c_str()})
                        .unit(icu::CurrencyUnit{isoCode, status});
    } else {
        // No unit is set, so no symbol or code is written: in an English locale 1234.5 becomes
        // "1234.50".
        formatter = NumberFormatter::withLocale(
                        icu::Locale::forLanguageTag(Engine::System<Engine::DeviceInfo>().locale, status))
                        .precision(Precision::fixedFraction(2))
                        .grouping(UNUM_GROUPING_OFF);
    }
    // The game's fonts have no other digits.
    formatter = formatter.adoptSymbols(icu::NumberingSystem::createInstanceByName("latn", status));
    // Halves go away from zero, where ICU would by default go to the even neighbour: at two
    // decimals 0.125 becomes 0.13, not 0.12.
    return ToUtf8(formatter.roundingMode(UNUM_ROUND_HALFUP).formatDouble(amount, status).toString(status));
}

double TruncateDecimal(double value, int precision) {
    const double factor = std::pow(10.0, precision);
    // 0.29 times 100 falls just short of 29, so a value that has no further digits is told by rounding.
    const double rounded = std::round(value * factor) / factor;
    // For 1.239 and a precision of 2, `rounded` is 1.24 and differs, so 123.9 is cut to 123 and
    // gives 1.23. A value of 0.29 equals its rounding and is returned untouched. Negative values
    // are cut towards zero.
    return rounded == value ? value : std::trunc(value * factor) / factor;
}

} // namespace VornGames::Framework::Common::CurrencyTools
