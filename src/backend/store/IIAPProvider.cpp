/*
 * Builds two answers on top of the virtual lookups, so that each provider gets them by
 * implementing only GetProduct and GetLocalizedCurrencyCode.
 */
#include "backend/store/IIAPProvider.h"

#include "framework/utilities/CurrencyTools.h"

namespace VornGames::Framework::VornHalyx {

std::optional<Halyx::Billing::Product> IIAPProvider::GetBillingProduct(std::string_view productId) const {
    const auto product = GetProduct(productId);
    return product ? std::optional(product->GetProduct()) : std::nullopt;
}

std::optional<std::string> IIAPProvider::TryGetLocalizedCurrencySymbol(std::string_view productId) const {
    // An empty code covers both an unknown product and one without a price.
    const std::string code = GetLocalizedCurrencyCode(productId);
    return code.empty() ? std::nullopt : Common::CurrencyTools::TryGetCurrencySymbol(code);
}

} // namespace VornGames::Framework::VornHalyx
