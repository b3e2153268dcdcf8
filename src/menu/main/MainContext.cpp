/*
 * Creates and binds the menu's services when the context starts, and settles the pending match
 * cost when it ends. MainController adds that cost when a tour is chosen and resets it when the
 * player backs out. Loading the match's scene ends this context, which pays whatever is still
 * pending.
 */
#include "menu/main/MainContext.h"

#include "app/economy/flow/CurrencyFlowService.h"
#include "app/shell/sequencing/TaskQueue.h"
#include "app/ui_framework/helpers/PreLoadingService.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "menu/debug/DebugChestOptions.h"
#include "menu/debug/DebugCurrencyOptions.h"
#include "menu/debug/DebugCustomizationOptions.h"
#include "menu/debug/DebugGameResultOptions.h"
#include "menu/debug/DebugPremiumOptions.h"
#include "menu/debug/DebugSpecialOfferOptions.h"
#include "menu/landing/LandingFocus.h"
#include "menu/navigation/ChallengesHubOpener.h"
#include "menu/navigation/GetItemRoutes.h"
#include "menu/navigation/NavbarGearTab.h"
#include "menu/navigation/ShopSections.h"
#include "progression/road/screens/RewardPathService.h"
#include "progression/road/screens/unlocks/GearReveal.h"
#include "progression/round_end/RoundEndSequenceManager.h"
#include "rewards/fallback/FallbackRewardData.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"
#include "shop/catalogue/ShopUtility.h"
#include "shop/currency/PendingPlayRequest.h"

namespace Main {

void MainContext::OnInjectStart() {
    InstantiateAndBind<UIFrame>();
    InstantiateAndBind<Rewards::RewardSequenceManager>();
    InstantiateAndBind<Progression::RewardPathService>();
    InstantiateAndBind<RoundEndSequenceManager>();
    InstantiateAndBind<Rewards::FallbackRewardService>();
    InstantiateAndBind<CurrencyFlowService>();
    InstantiateAndBind<Kto::UI::PreLoadingService>();
    InstantiateAndBind<Shop::ShopUtility>();
    // The second type is the interface that the service is bound as. Users ask for that and need
    // not know the class, as MainMenuScreen does with IGearTab.
    InstantiateAndBind<ShopSections, App::IShopSections>();
    InstantiateAndBind<LandingFocus, App::ILandingFocus>();
    InstantiateAndBind<NavbarGearTab, IGearTab>();
    InstantiateAndBind<ChallengesHubOpener, App::IChallengesTab>();
    InstantiateAndBind<GetItemRoutes, CustomizationSystem::IGetItemRoutes>();
    InstantiateAndBind<Progression::GearReveal, App::IGearReveal>();
    // These three are data set on the component through its described fields, so they are bound as
    // they are and not instantiated.
    Bind(roundEndDatabase);
    Bind(fallbackRewardDatabase);
    Bind(shopSettingsData);
    // Bound under an id, which tells this queue apart from other task queues.
    InstantiateAndBind<TaskQueue>(PostRoundEndQueue);
    // The reference is kept because OnContextDestroy still needs the object after the base class's
    // teardown.
    _pendingPlayRequest = InstantiateAndBind<Shop::PendingPlayRequest>();

    // Pages of the debug console for testing from the menu, gone with it.
    InstantiateAndBind<DebugChestOptions>();
    InstantiateAndBind<DebugSpecialOfferOptions>();
    InstantiateAndBind<DebugCurrencyOptions>();
    InstantiateAndBind<DebugGameResultOptions>();
    InstantiateAndBind<DebugPremiumOptions>();
    InstantiateAndBind<CustomizationSystem::Debugging::DebugCustomizationOptions>();
}

void MainContext::OnContextDestroy() {
    InjectContext::OnContextDestroy();
    // Only now is the menu really left for the match, and what it costs is paid.
    _pendingPlayRequest->ProcessAllRequests();
}

} // namespace Main
