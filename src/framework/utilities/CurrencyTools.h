#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Real money, by ISO 4217 code, written as the first country that uses it would.
namespace VornGames::Framework::Common::CurrencyTools {

/// "$" for "USD". The code is in capitals.
std::optional<std::string> TryGetCurrencySymbol(std::string_view isoCode);
/// For a currency that no country uses, the bare amount with two decimals.
std::string FormatCurrency(double amount, std::string_view currencyCode);
/// Drops the decimals beyond `precision`, without rounding.
double TruncateDecimal(double value, int precision);

} // namespace VornGames::Framework::Common::CurrencyTools
