#include "framework/utilities/CurrencyTools.h"

#include "engine/platform/device/DeviceInfo.h"
#include "engine/runtime/Runtime.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/ucurr.h>

#include <cmath>
#include <map>
#include <span>

namespace VornGames::Framework::Common::CurrencyTools {
namespace {

using CultureByCurrency = std::map<std::string, icu::Locale, std::less<>>;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

CultureByCurrency FindCultures() {
    CultureByCurrency cultures;
    std::int32_t count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& culture : std::span{first, static_cast<std::size_t>(count)}) {
        std::array<UChar, 4> code{};
        UErrorCode status = U_ZERO_ERROR;
        if (*culture.getCountry() && ucurr_forLocale(culture.getName(), code.data(), code.size(), &status) > 0)
            cultures.try_emplace(ToUtf8(code.data()), culture);
    }
    return cultures;
}

const icu::Locale* FindCulture(std::string_view isoCode) {
    static const CultureByCurrency cultures = FindCultures();
    const auto found = cultures.find(isoCode);
    return found == cultures.end() ? nullptr : &found->second;
}

} // namespace

std::optional<std::string> TryGetCurrencySymbol(std::string_view isoCode) {
    const icu::Locale* culture = FindCulture(isoCode);
    if (!culture)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    return ToUtf8(icu::DecimalFormatSymbols{*culture, status}.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
}

std::string FormatCurrency(double amount, std::string_view currencyCode) {
    using namespace icu::number;
    const std::string isoCode = boost::to_upper_copy(std::string{currencyCode});
    UErrorCode status = U_ZERO_ERROR;
    LocalizedNumberFormatter formatter;
    if (const icu::Locale* culture = FindCulture(isoCode)) {
        formatter = NumberFormatter::withLocale(*culture).unit(icu::CurrencyUnit{isoCode, status});
    } else {
        formatter = NumberFormatter::withLocale(
                        icu::Locale::forLanguageTag(Engine::System<Engine::DeviceInfo>().locale, status))
                        .precision(Precision::fixedFraction(2))
                        .grouping(UNUM_GROUPING_OFF);
    }
    // The game's fonts have no other digits.
    formatter = formatter.adoptSymbols(icu::NumberingSystem::createInstanceByName("latn", status));
    return ToUtf8(formatter.roundingMode(UNUM_ROUND_HALFUP).formatDouble(amount, status).toString(status));
}

double TruncateDecimal(double value, int precision) {
    const double factor = std::pow(10.0, precision);
    // 0.29 times 100 falls just short of 29, so a value that has no further digits is told by rounding.
    const double rounded = std::round(value * factor) / factor;
    return rounded == value ? value : std::trunc(value * factor) / factor;
}

} // namespace VornGames::Framework::Common::CurrencyTools
