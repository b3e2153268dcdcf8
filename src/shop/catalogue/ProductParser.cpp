#include "shop/catalogue/ProductParser.h"

#include "combat/gear/GearData.h"
#include "framework/logging/VornLog.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"

#include <charconv>

namespace Shop {
namespace {

/// 0 unless the whole text is a number, blanks aside. The decimal mark is a point on every device, since all are sent
/// the same catalogue.
template <class Number>
Number ParseNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(number) ? number : Number{};
}

float ParseGroupedNumber(std::string text) {
    std::erase(text, ',');
    return ParseNumber<float>(text);
}

bool ParseFlag(std::string_view text) {
    return text == "true" || text == "1";
}

ProductType ParseType(std::string_view text) {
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

} // namespace

std::optional<Product> ProductParser::Parse(const VornGames::Framework::VornHalyx::HalyxIAPProduct& source) const {
    if (!source.GetProperties().contains("type"))
        return std::nullopt;

    Product product = ParseProperties(source);
    for (const auto& [item, count] : source.GetItems())
        product.rewards.push_back(ParseReward(item, static_cast<int>(std::min<std::uint32_t>(count, INT_MAX))));
    if (product.rewards.empty())
        VornGames::Framework::Common::VornLog::LogWarning(LogTag, "Properties null: False | rewards null: True");
    return product;
}

Reward ProductParser::ParseReward(const std::string& item, int amount) const {
    if (item == "gold")
        return {RewardType::Gold, "", amount};
    if (item == "gem")
        return {RewardType::Gem, "", amount};
    if (gear.FindGear(item))
        return {RewardType::Gear, item, amount};
    if (chests.TryGetChestData(item))
        return {RewardType::Chest, item, amount};
    if (cosmetics.GetCostume(item))
        return {RewardType::Costume, item, amount};
    if (cosmetics.GetTrail(item))
        return {RewardType::Trail, item, amount};
    if (cosmetics.GetSmashFX(item))
        return {RewardType::SmashFX, item, amount};
    return {RewardType::None, "", amount};
}

} // namespace Shop
