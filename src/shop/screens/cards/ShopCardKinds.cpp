#include "shop/screens/cards/ShopCardKinds.h"

namespace Shop::UI {
namespace {

struct CardClass {
    std::type_index type;
    ShopCardKind kind;
};

/// The card classes whose packs the rules treat apart, the more derived first: a class counts as the first that it is.
const std::vector<CardClass>& GetCardClasses() {
    static const std::vector<CardClass> classes{};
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
