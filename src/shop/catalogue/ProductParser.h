#pragma once

#include "shop/catalogue/Product.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Shop {

/// Of the shop's lines in the framework's log.
inline constexpr const char* LogTag = "StoreService";

/// Whether art is named by a content key such as "shop/gems_pouch": words joined by single slashes, with no dots, so
/// that no key can climb out of the assets or name a file of its own choosing.
bool IsContentKey(std::string_view key);

/// Reads the store's products, whose properties are all text and whose items are only names.
///
/// The catalogue comes from outside, so what the shop could not show truthfully or grant as written is left out, each
/// with one warning: a product of an unknown kind, with a price of nothing or less or in an unknown currency, with art
/// that is missing or named by something other than a key, or with nothing left to grant; and a reward that nothing
/// is called, of no amount or of an absurd one. A special offer is left out whole when it names anything that the
/// game does not know, has no visual, or a discount of all of its price or more.
struct ProductParser {
    /// More than the largest pack; a count beyond it is a mistake, or worse.
    static constexpr std::uint32_t MaxCurrencyAmount = 1'000'000;
    static constexpr std::uint32_t MaxItemAmount = 100;

    const Combat::GearDatabase& gear;
    const Rewards::ChestDatabase& chests;
    const CustomizationSystem::CustomizationDatabase& cosmetics;

    /// Nothing for a product without a "type", which is not the shop's to show, and for one that is left out.
    std::optional<Product> Parse(const VornGames::Framework::VornHalyx::HalyxIAPProduct& source) const;
    /// Nothing for an item that nothing is called, or of a count that no product grants.
    std::optional<Reward> ParseReward(const std::string& productId, const std::string& item, std::uint32_t count) const;

private:
    /// Why the product may not be shown; empty when it may.
    std::string FindFault(const Product& product) const;
    std::string FindSpecialOfferFault(const Product& product,
                                      const VornGames::Framework::VornHalyx::HalyxIAPProduct& source) const;
    RewardType FindRewardType(const std::string& item) const;
};

} // namespace Shop
