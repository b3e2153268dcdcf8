/*
 * Turns one store product, with its text properties and named items, into a typed product or into
 * nothing. The properties are converted first, then a special offer is judged on its raw items,
 * then the items become rewards one by one, and last the result is checked as a whole. The number
 * and flag readers report no errors: text they cannot read becomes zero or false, and the later
 * checks decide whether that matters. The fault finders return a reason as text, empty for no
 * fault, and the first reason found is the one logged.
 */
#include "shop/catalogue/ProductParser.h"

#include "app/configs/RewardCurrency.h"
#include "combat/gear/GearData.h"
#include "engine/render/sprites/Sprite.h"
#include "framework/logging/VornLog.h"
#include "framework/utilities/CurrencyTools.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"

#include <charconv>

namespace Shop {
namespace {

namespace VornLog = VornGames::Framework::Common::VornLog;

/// 0 unless the whole text is a number, blanks aside. The decimal mark is a point on every device, since all are sent
/// the same catalogue.
template <class Number>
Number ParseNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped here. When
    // the text holds nothing else, the search gives npos, and the min keeps remove_prefix within
    // the text.
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    // On an empty text the search gives npos, and npos + 1 wraps to 0, so the text stays empty and
    // from_chars fails on it, which gives 0.
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end must be reached, so "12abc" gives 0 and not 12, and "1.5" read as an int gives 0
    // too. from_chars also reads "inf" and "nan" as floats, which isfinite turns away.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number) ? number : Number{};
}

float ParseGroupedNumber(std::string text) {
    // A comma only groups digits: "1,500" becomes 1500, and "1,5" becomes 15, not one and a half.
    std::erase(text, ',');
    return ParseNumber<float>(text);
}

bool ParseFlag(std::string_view text) {
    // Case matters, so "True" is false, and so is a missing property, which arrives as an empty
    // text.
    return text == "true" || text == "1";
}

ProductType ParseType(std::string_view text) {
    // Any other text, "coin" for example, gives None, which FindFault rejects with the text that
    // was sent.
    static const OrderedMap<std::string_view, ProductType> Types{
        {"gem", ProductType::GemPack},
        {"chest", ProductType::ChestPack},
        {"bundle", ProductType::Bundle},
        {"special_offer", ProductType::SpecialOffer},
    };
    return Types.GetOr(text, ProductType::None);
}

Product ParseProperties(const VornGames::Framework::VornHalyx::HalyxIAPProduct& source) {
    const auto get = [&properties = source.GetProperties()](const char* key) {
        const auto property = properties.find(key);
        return property == properties.end() ? std::string{} : property->second;
    };
    // IAP is the one flag that is on by default: only the exact texts "false" and "0" turn it off.
    // The rewards stay empty here, and Parse fills them from the items.
    return {
        .productID = source.GetId(),
        .productName = source.GetName(),
        .productVisual = get("visual"),
        .productType = ParseType(get("type")),
        .label = get("label"),
        .buttonLabel = get("buttonLabel"),
        .price = ParseGroupedNumber(get("price")),
        .discountRatio = ParseNumber<float>(get("discountRatio")),
        .secondInterval = ParseGroupedNumber(get("secondInterval")),
        .matchCountInterval = ParseNumber<int>(get("matchCountInterval")),
        .dailyShowLimit = ParseNumber<int>(get("dailyShowLimit")),
        .showButton = ParseFlag(get("showButton")),
        .showStart = ParseFlag(get("showStart")),
        .IAP = get("iap") != "false" && get("iap") != "0",
        .free = ParseFlag(get("free")),
        .bonus = ParseFlag(get("bonus")),
        .rewarded = ParseFlag(get("rewarded")),
        .iconKey = get("icon"),
        .BaseIAPProduct = source,
        .BadgeData = BadgeData::Create(get("badge_type"), get("badge_text")),
    };
}

/// What is wrong with the store's price; empty when nothing is.
std::string FindPriceFault(const Halyx::Billing::Product& product) {
    if (!product.price || product.price->localizedText.empty())
        return "it has no price";
    // A missing reference price is no fault, but one of zero or less is.
    if (product.price->micros <= 0 || (product.referencePrice && product.referencePrice->micros <= 0))
        return "its price is nothing or less";
    const std::string& code = product.price->currencyCode;
    if (!VornGames::Framework::Common::CurrencyTools::TryGetCurrencySymbol(code))
        return fmt::format("its price is in the unknown currency '{}'", code);
    return "";
}

/// What is wrong with the art that a card of the product shows; empty when nothing is.
std::string FindArtFault(const Product& product) {
    // An empty key passes this loop. Whether a key is required is decided elsewhere: below for the
    // icon, and in FindSpecialOfferFault for the visual.
    for (const std::string* key : {&product.productVisual, &product.iconKey}) {
        if (!key->empty() && !IsContentKey(*key))
            return fmt::format("'{}' is no content key", *key);
    }
    // A bundle's card shows the picture its template packs, so only a gem pack needs an icon of the product.
    const bool needsIcon = product.productType == ProductType::GemPack;
    if (needsIcon && product.iconKey.empty())
        return "it has no icon";
    // The loop above has already run, so this lookup is never given a malformed key.
    if (needsIcon && !Assets::Find<Sprite>(product.iconKey))
        return fmt::format("its icon '{}' does not exist", product.iconKey);
    return "";
}

} // namespace

bool IsContentKey(std::string_view key) {
    const auto isWordCharacter = [](char c) {
        // The cast matters where char is signed: isalnum is undefined for negative values other
        // than EOF, which bytes above 127 would become.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    };
    // The empty test comes first because front and back are undefined on an empty view.
    // "shop/gems_pouch" passes, while "/shop", "shop/", "shop//gems" and "../gems" fail.
    return !key.empty() && key.front() != '/' && key.back() != '/' && key.find("//") == std::string_view::npos &&
           std::ranges::all_of(key, [&](char c) { return c == '/' || isWordCharacter(c); });
}

std::optional<Product> ProductParser::Parse(const VornGames::Framework::VornHalyx::HalyxIAPProduct& source) const {
    // FindFault relies on this test: it reads "type" with at(), which throws when the key is
    // absent.
    if (!source.GetProperties().contains("type"))
        return std::nullopt;

    Product product = ParseProperties(source);
    if (product.productType == ProductType::SpecialOffer) {
        // This looks at the source's items before ParseReward can drop any, since afterwards an
        // unknown item would no longer be seen.
        if (const std::string fault = FindSpecialOfferFault(product, source); !fault.empty()) {
            VornLog::LogWarning(LogTag, "The special offer '{}' is left out: {}", product.productID, fault);
            return std::nullopt;
        }
    }
    // A dropped item does not end the parse. The product goes on with the rest and fails only when
    // no reward remains.
    for (const auto& [item, count] : source.GetItems()) {
        if (std::optional<Reward> reward = ParseReward(product.productID, item, count))
            product.rewards.push_back(std::move(*reward));
    }

    // This has to follow the loop above, because an empty list of rewards is one of the faults it
    // looks for.
    if (const std::string fault = FindFault(product); !fault.empty()) {
        VornLog::LogWarning(LogTag, "The product '{}' is left out: {}", product.productID, fault);
        return std::nullopt;
    }
    return product;
}

std::optional<Reward> ProductParser::ParseReward(const std::string& productId, const std::string& item,
                                                 std::uint32_t count) const {
    const RewardType type = FindRewardType(item);
    // An unknown item gets the item limit too, but its own fault is tested first. The limits are
    // inclusive: 100 of a gear passes and 101 does not.
    const std::uint32_t limit = type == RewardType::Currency ? MaxCurrencyAmount : MaxItemAmount;
    std::string fault;
    if (type == RewardType::None)
        fault = "nothing is called so";
    else if (count == 0 || count > limit)
        fault = fmt::format("{} is no amount to grant", count);
    if (!fault.empty()) {
        VornLog::LogWarning(LogTag, "The item '{}' of '{}' is left out: {}", item, productId, fault);
        return std::nullopt;
    }
    // The cast cannot overflow, since the count is at most 1,000,000 by now.
    return Reward{type, item, static_cast<int>(count)};
}

std::string ProductParser::FindFault(const Product& product) const {
    if (product.productType == ProductType::None)
        return fmt::format("its kind '{}' is unknown", product.BaseIAPProduct.GetProperties().at("type"));
    // Only one of the two prices is judged: the store's for a product sold for money, otherwise
    // the soft currency one. There a price of 0 passes only for a free or rewarded product, and a
    // negative one fails even for those.
    if (product.IAP) {
        if (std::string fault = FindPriceFault(product.BaseIAPProduct.GetProduct()); !fault.empty())
            return fault;
    } else if (product.price < 0 || (product.price == 0 && !product.free && !product.rewarded)) {
        return "its price is nothing or less";
    }
    if (std::string fault = FindArtFault(product); !fault.empty())
        return fault;
    if (product.rewards.empty())
        return "it grants nothing";
    return "";
}

// A special offer is shown whole, as one promise: one that names something that the game cannot grant is not cut
// down to what is left, and one whose discount would be all of the price or more tells the player nothing true.
std::string ProductParser::FindSpecialOfferFault(const Product& product,
                                                 const VornGames::Framework::VornHalyx::HalyxIAPProduct& source) const {
    if (product.productVisual.empty())
        return "it has no visual";
    // 0 passes as no discount and 0.3 as three tenths off, while "30", meant as a percentage, is
    // refused.
    if (product.discountRatio < 0 || product.discountRatio >= 1)
        return fmt::format("its discount {} is not a part of its price", product.discountRatio);
    for (const auto& [item, count] : source.GetItems()) {
        if (FindRewardType(item) == RewardType::None)
            return fmt::format("it grants '{}', which is no currency, gear, chest or cosmetic", item);
    }
    return "";
}

RewardType ProductParser::FindRewardType(const std::string& item) const {
    // The first match wins, so an id that is both a currency and a gear counts as a currency and
    // gets the currency limit.
    if (FindShopCurrency(item))
        return RewardType::Currency;
    if (gear.FindGear(item))
        return RewardType::Gear;
    if (chests.TryGetChestData(item))
        return RewardType::Chest;
    if (cosmetics.GetCostume(item))
        return RewardType::Costume;
    if (cosmetics.GetTrail(item))
        return RewardType::Trail;
    if (cosmetics.GetSmashFX(item))
        return RewardType::SmashFX;
    return RewardType::None;
}

} // namespace Shop
