#include "shop/ShopTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "shop/currency/CurrencyRefillData.h"
#include "shop/lucky_spin/LuckySpinSettings.h"
#include "shop/lucky_spin/screens/LuckySpinItem.h"
#include "shop/lucky_spin/screens/LuckySpinRewardScreen.h"
#include "shop/lucky_spin/screens/LuckySpinScreen.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/widgets/BadgeView.h"
#include "shop/screens/widgets/RarityView.h"
#include "shop/screens/widgets/TicketBar.h"

namespace Shop {

void RegisterShopTypes(TypeRegistry& types) {
    types.AddSingle<CurrencyRefillDatabase>("data/shop/refills.json");
    types.AddSingle<TicketSettingsData>("data/shop/ticket_settings.json");
    types.AddComponents<TicketBar, UI::RarityView, UI::BadgeView>();
    types.AddComponents<UI::ShopMenuScreen>();
    types.AddComponents<LuckySpinSystem::LuckySpinRewardScreen, LuckySpinSystem::LuckySpinRewardShardFlow>();
    types.AddSingle<LuckySpinSystem::LuckySpinSettings>("data/shop/lucky_spin.json");
    types.AddComponents<LuckySpinSystem::UI::LuckySpinScreen, LuckySpinSystem::UI::LuckySpinItem>();
}

} // namespace Shop
