#include "shop/screens/cards/ShopCardKinds.h"

#include "shop/screens/cards/ShopChestPackUI.h"
#include "shop/screens/cards/ShopCoinPackUI.h"
#include "shop/screens/cards/ShopCurrencyTicketPackUI.h"

namespace Shop::UI {
namespace {

struct CardClass {
    std::type_index type;
    ShopCardKind kind;
};

/// The card classes whose packs the rules treat apart, the more derived first: a class counts as the first that it is.
const std::vector<CardClass>& GetCardClasses() {
    static const std::vector<CardClass> classes{
        {typeid(ShopCurrencyTicketPackUI), ShopCardKind::Ticket},
        {typeid(ShopCurrencyPackUI), ShopCardKind::Currency},
        {typeid(ShopCoinPackUI), ShopCardKind::Gold},
        {typeid(ShopChestPackUI), ShopCardKind::Chest},
    };
    return classes;
}

} // namespace

ShopCardKind GetCardKind(const Prefab<ShopPackUI>& cardTemplate) {
    if (!cardTemplate)
        return ShopCardKind::Other;
    for (const CardClass& each : GetCardClasses()) {
        if (cardTemplate.GetTemplate().FindRootComponent(each.type))
            return each.kind;
    }
    return ShopCardKind::Other;
}

} // namespace Shop::UI
