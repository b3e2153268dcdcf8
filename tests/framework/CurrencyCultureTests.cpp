/*
 * Checks the currency table against ICU itself. WalkLocales builds the expected map from currency
 * to locale, AllIsoCodes supplies the codes to ask for, and FormatIn gives the text expected for
 * an amount. The test then compares locale, symbol and formatted amounts code by code.
 */
#include "framework/utilities/CurrencyCultures.h"
#include "framework/utilities/CurrencyTools.h"
#include "support/EngineTest.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>

#include <array>
#include <map>
#include <memory>
#include <span>

namespace {

using namespace VornGames::Framework::Common;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// What the table stands for: each currency's first locale with a country that pays in it, found by walking them all.
std::map<std::string, icu::Locale> WalkLocales() {
    std::map<std::string, icu::Locale> cultures;
    std::int32_t count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& culture : std::span{first, static_cast<std::size_t>(count)}) {
        // Room for three letters and the terminating zero, which the conversion to text below
        // relies on.
        std::array<UChar, 4> code{};
        // Fresh for each locale, because ICU functions do nothing when handed a status that has
        // already failed.
        UErrorCode status = U_ZERO_ERROR;
        // A locale with a language but no country, such as en, is skipped. try_emplace keeps the
        // first locale found for a currency, so ICU's order decides.
        if (*culture.getCountry() && ucurr_forLocale(culture.getName(), code.data(), code.size(), &status) > 0)
            cultures.try_emplace(ToUtf8(code.data()), culture);
    }
    return cultures;
}

/// Every code the library knows, those no country pays in any more among them: a store may price in any.
std::vector<std::string> AllIsoCodes() {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UEnumeration, decltype(&uenum_close)> codes{ucurr_openISOCurrencies(UCURR_ALL, &status),
                                                                      uenum_close};
    std::vector<std::string> all;
    // The text belongs to the enumeration and lasts until the next call, so it is copied.
    while (const char* code = uenum_next(codes.get(), nullptr, &status))
        all.emplace_back(code);
    return all;
}

std::string FormatIn(const icu::Locale& culture, double amount, const std::string& isoCode) {
    using namespace icu::number;
    UErrorCode status = U_ZERO_ERROR;
    // Latin digits are forced for locales that have their own. adoptSymbols takes over the
    // numbering system, so nothing here deletes it.
    return ToUtf8(NumberFormatter::withLocale(culture)
                      .unit(icu::CurrencyUnit{isoCode.c_str(), status})
                      .adoptSymbols(icu::NumberingSystem::createInstanceByName("latn", status))
                      .roundingMode(UNUM_ROUND_HALFUP)
                      .formatDouble(amount, status)
                      .toString(status));
}

using CurrencyCultureTest = Testing::EngineTest;

TEST_F(CurrencyCultureTest, TheTableAnswersAsWalkingEveryLocaleDoes) {
    const std::map<std::string, icu::Locale> walked = WalkLocales();
    EXPECT_EQ(CurrencyTools::GetCurrencyCultures().size(), walked.size());
    const std::vector<std::string> codes = AllIsoCodes();
    // Makes sure that some codes have no country, so that the branch for them runs.
    ASSERT_GT(codes.size(), walked.size());
    for (const std::string& code : codes) {
        const auto expected = walked.find(code);
        const CurrencyTools::CurrencyCulture* culture = CurrencyTools::FindCurrencyCulture(code);
        if (expected == walked.end()) {
            EXPECT_FALSE(culture) << code;
            EXPECT_FALSE(CurrencyTools::TryGetCurrencySymbol(code)) << code;
            continue;
        }
        ASSERT_TRUE(culture) << code;
        EXPECT_EQ(culture->locale, expected->second.getName()) << code;
        UErrorCode status = U_ZERO_ERROR;
        const icu::DecimalFormatSymbols symbols{expected->second, status};
        EXPECT_EQ(CurrencyTools::TryGetCurrencySymbol(code),
                  ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol)))
            << code;
        // The last amount ends in half a cent: with two decimals it rounds up to .01, where ICU's
        // default of half to even would give .00.
        for (const double amount : {0.99, 1234.5, 1e7 + 0.005})
            EXPECT_EQ(CurrencyTools::FormatCurrency(amount, code), FormatIn(expected->second, amount, code)) << code;
    }
}

} // namespace
