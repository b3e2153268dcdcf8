/*
 * Builds the objects that outlast a scene and binds them so that others can ask for them by type.
 * OnInjectStart sets the order: saves, then services, data assets and components, and only then
 * the steps that fetch what was bound. Saves pass through LoadSave, where a callback can fill in
 * what a new or older file lacks before anybody else sees the save. On destruction the save
 * manager is flushed last.
 */
#include "composition/ProjectContext.h"

#include "app/ads/InterstitialCustomConditions.h"
#include "app/analytics/AnalyticService.h"
#include "app/debug/DebugQualitySettingsOptions.h"
#include "app/debug/DebugSaveOptions.h"
#include "app/debug/DebugScreenOptions.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/economy/flow/UIFlowPool.h"
#include "app/economy/flow/UIFlowUtilities.h"
#include "app/feedback/ToastFeedback.h"
#include "app/prefs/PlayerPrefDataFactory.h"
#include "app/settings/DeviceSettings.h"
#include "app/shell/restart/AppPauseListener.h"
#include "app/shell/saves/DifficultySave.h"
#include "app/shell/saves/PlayerSave.h"
#include "app/shell/saves/TimerUtil.h"
#include "app/shell/sequencing/RoutineQueue.h"
#include "app/shell/state/GameInfo.h"
#include "app/shell/state/ProjectInputSettings.h"
#include "challenges/ChallengePrize.h"
#include "challenges/ChallengesDifficultyService.h"
#include "challenges/ChallengesSave.h"
#include "challenges/ChallengesService.h"
#include "challenges/ChallengesSettingsData.h"
#include "challenges/ChallengesUtility.h"
#include "challenges/DebugChallengesOptions.h"
#include "combat/difficulty/DifficultyLevelService.h"
#include "combat/gear/DebugGearOptions.h"
#include "combat/gear/EquipGearTutorial.h"
#include "combat/gear/GearUtility.h"
#include "combat/passives/PassiveData.h"
#include "combat/stats/EconomyData.h"
#include "combat/stats/ServeData.h"
#include "combat/stats/StatSettingsData.h"
#include "content/analytics/PostInstallProvider.h"
#include "content/debug/DebugMiscOptions.h"
#include "core/currency/CurrencySave.h"
#include "core/profile/PlayerProfileData.h"
#include "core/profile/PlayerProfileSave.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "events/season_pass/screens/DebugSeasonPassOptions.h"
#include "events/win_streak/DebugWinStreakPathOptions.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "match/input/PlayerInputData.h"
#include "menu/campaign/Campaign.h"
#include "missions/DebugMissionOptions.h"
#include "progression/analytics/AnalyticsPlayerState.h"
#include "progression/leagues/DebugLeagueOptions.h"
#include "progression/leagues/LeagueSave.h"
#include "progression/road/DebugRewardPathOptions.h"
#include "progression/road/RewardPathClaims.h"
#include "progression/road/RewardPathUnlockInfo.h"
#include "progression/road/RewardPathUtil.h"
#include "progression/round_end/MatchOutcomeService.h"
#include "progression/simulator/DebugSimulatorOptions.h"
#include "rewards/chest_queue/ChestQueueNotificationHandler.h"
#include "rewards/chest_queue/ChestQueueUtility.h"
#include "rewards/chest_queue/ChestUnlockShortcuts.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundRenderTextureHolder.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/granting/RewardUtility.h"
#include "rewards/reveal/RewardAnnouncerService.h"
#include "shop/catalogue/ShopService.h"
#include "shop/currency/CurrencyRefillManager.h"
#include "shop/debug/DebugLuckySpinOptions.h"
#include "shop/debug/DebugShopOptions.h"
#include "shop/packs/ChestPackOpening.h"
#include "shop/packs/CurrencyPackSales.h"
#include "shop/packs/DailyOfferClaims.h"
#include "shop/packs/FreeGearChest.h"
#include "shop/packs/PackPayment.h"
#include "world/tours/CurrencyUtility.h"

namespace Composition {
namespace {

// Passed to LoadSave by name, with T deduced from the save being loaded. A save that was read is
// left as it is.
template <class T>
void CreateNewIfNotRead(T& save, bool wasRead) {
    if (!wasRead)
        save.CreateNew();
}

/// Every row's initial value, also to a returning player for a currency that is new to the game: those that order
/// reward lists first, in that order, then any other row.
void InitializeCurrencies(CurrencySave& save, bool /*wasRead*/) {
    const CurrencyDatabase& currencies = Assets::Get<CurrencyDatabase>();
    // A copy, since rows are appended to it. With an order of B, A and a table of A, B, C, the
    // result is B, A, C.
    std::vector<const CurrencyData*> rows = currencies.SortOrderInRewards;
    for (const CurrencyData* currency : currencies.GetCurrencies()) {
        if (std::ranges::find(rows, currency) == rows.end())
            rows.push_back(currency);
    }
    // The test is made for each currency and not for the whole file, which is why wasRead is
    // ignored. A currency that the save already contains keeps its amount, and a row added to the
    // table later reaches old players on their next load.
    for (const CurrencyData* currency : rows) {
        if (!save.GetCurrencies().Contains(currency->Uid))
            save.ChangeCurrency(currency->Uid, currency->InitialValue, "InitializeCurrency");
    }
}

/// A file from before the highest count was kept has only the processed one.
void FillInHighestTrophies(Progression::RewardPathSave& save, bool wasRead) {
    // A save that was read with 340 processed trophies and a highest count of 0 is updated with
    // 340. A new save, or one whose highest count is already above zero, is left alone, so running
    // this on each load does no harm to a filled count.
    if (wasRead && save.GetLastHighestTrophies() <= 0)
        save.UpdateLastProcessedTrophies(save.GetLastProcessedTrophies());
}

// Tied to the missing file and not to an empty inventory: a returning player is given nothing
// here, whatever gear the save holds.
void GrantStartingGear(Combat::GearSave& save, bool wasRead) {
    if (!wasRead)
        save.GrantNewSaveGears(Assets::Get<Combat::GearDatabase>());
}

} // namespace

// The callback runs before the save is handed back, and so before it is bound. Without a callback,
// a save that could not be read simply stays as Create made it. The save manager has to be set by
// then, since it does the reading.
template <class T>
Ref<T> ProjectContext::LoadSave(void (*onComplete)(T& save, bool wasRead)) {
    const Ref<T> save = Create<T>();
    const bool wasRead = _saveManager->TryLoad(save, T::SaveId);
    if (onComplete)
        onComplete(*save, wasRead);
    return save;
}

// Each type is bound to the address of the asset that Assets::Get returns, not to a copy, and the
// fold binds them in the order in which they are listed.
template <class... Types>
void ProjectContext::BindAssets() {
    (Bind(&Assets::Get<Types>()), ...);
}

// The order matters. CountSession needs the factory that is bound after the saves, the routine
// queue has to be made before it is fetched, and the debug pages come after everything that they
// might ask for. A new step belongs after the steps that bind what it fetches.
void ProjectContext::OnInjectStart() {
    Application::Get().TargetFrameRate = 60;
    Kto::Settings::DeviceSettings::ApplyStored();
    InstantiateAndBind<OptimizationService>();
    LoadAndBindSaves();
    // Bound under the interface too, because CountSession asks for ISavableDataFactory and not for
    // the class.
    InstantiateAndBind<PlayerPrefDataFactory, ISavableDataFactory>();
    MakeServices();
    BindDataAssets();
    BindComponents();
    CountSession();
    // Set going only now, when the services, the data assets and the RoutineRunner are all bound.
    Get<RoutineQueue>()->Run(true);
    // These three are instantiated but not bound, so they cannot be fetched from this context by
    // their types.
    Instantiate<InterstitialCustomConditions>();
    Instantiate<ProjectInputSettings>();
    Instantiate<AppPauseListener>();
    AddDebugPages();
    // A restart destroys this context through the subscription, which ends in OnContextDestroy and
    // its flush of the saves.
    Get<VornGames::Framework::IVornFrameworkGateway>()->OnBeforeRestart.Subscribe(this, &ProjectContext::DestroyNow);
}

// The flush comes after the base class has torn down, so that a change made to a save during the
// teardown is still written.
void ProjectContext::OnContextDestroy() {
    InjectContext::OnContextDestroy();
    _saveManager->Flush();
}

/// Every save is loaded before any is bound, so that whoever is waiting for one finds them all complete.
void ProjectContext::LoadAndBindSaves() {
    // The elements of a braced list are evaluated from left to right, so the saves load in the
    // order written here. A new save needs only a line in this list, as the call below binds
    // whatever the tuple holds.
    const std::tuple saves{
        LoadSave<PlayerSave>(CreateNewIfNotRead),
        LoadSave<CurrencySave>(InitializeCurrencies),
        LoadSave<Main::LeagueSave>(),
        LoadSave<Progression::RewardPathSave>(FillInHighestTrophies),
        LoadSave<PlayerProfileSave>(CreateNewIfNotRead),
        LoadSave<Combat::GearSave>(GrantStartingGear),
        LoadSave<DifficultySave>(),
        LoadSave<TimerSave>(),
        LoadSave<ChestQueue::ChestQueueSave>(),
        LoadSave<Challenges::ChallengesSave>(),
    };
    std::apply([this](const auto&... save) { (Bind(save), ...); }, saves);
    Bind(_saveManager);
    // Bound here and not in BindDataAssets, which runs only after the services are made, so it is
    // there before the gear save is injected.
    BindAssets<Shop::CurrencyRefillDatabase>();
    // LoadSave makes saves with Create and then loads them. The gear save is injected separately,
    // once all the saves, the save manager and the refill table are bound.
    Inject(Get<Combat::GearSave>());
}

/// A service may depend on one that is made later; its `OnReady` then waits for that.
void ProjectContext::MakeServices() {
    // The data assets and the components are bound only after this method, so a service that
    // depends on one of them cannot count on it in its constructor and has to wait for OnReady.
    InstantiateAndBind<ProjectInfo>();
    InstantiateAndBind<GameInfo>();
    InstantiateAndBind<Combat::GearUtility>();
    InstantiateAndBind<Combat::EquipGearTutorial>();
    // The same object is bound a second time under an interface, so that code in App can ask for
    // the unlocks without knowing the class from Progression.
    Bind<App::IRoadUnlocks>(InstantiateAndBind<Progression::RewardPathUnlockInfo>());
    InstantiateAndBind<Rewards::RewardUtility>();
    InstantiateAndBind<Rewards::RewardProcessor>();
    InstantiateAndBind<Main::MatchOutcomeService>();
    InstantiateAndBind<InventorySystem::ItemFactory>();
    InstantiateAndBind<InventorySystem::InventoryService>();
    InstantiateAndBind<CustomizationSystem::CustomizationService>();
    InstantiateAndBind<Progression::RewardPathUtil>();
    InstantiateAndBind<Progression::RewardPathManager>();
    InstantiateAndBind<TimerUtil>();
    InstantiateAndBind<Shop::ShopService>();
    InstantiateAndBind<Shop::ChestPackOpening>();
    InstantiateAndBind<Shop::FreeGearChest>();
    InstantiateAndBind<Shop::DailyOfferClaims>();
    // Naming a second type binds the one instance under both, the class and its interface.
    InstantiateAndBind<Progression::AnalyticsPlayerState, App::IAnalyticsPlayerState>();
    InstantiateAndBind<App::AnalyticService>();
    InstantiateAndBind<Content::PostInstallProvider>();
    InstantiateAndBind<ChestQueue::ChestQueueNotificationHandler>();
    InstantiateAndBind<Combat::ProgressionSimulator>();
    InstantiateAndBind<Combat::DifficultyLevelService>();
    InstantiateAndBind<Shop::CurrencyRefillManager>();
    InstantiateAndBind<Shop::CurrencyPackSales>();
    InstantiateAndBind<Shop::PackPayment>();
    InstantiateAndBind<ChestQueue::ChestQueueUtility>();
    InstantiateAndBind<ChestQueue::ChestUnlockShortcuts>();
    InstantiateAndBind<World::CurrencyUtility>();
    InstantiateAndBind<UIFlowUtilities>();
    // OnInjectStart fetches this queue by type and runs it after the remaining binding is done.
    InstantiateAndBind<RoutineQueue>();
    InstantiateAndBind<Progression::RewardPathClaims>();
    InstantiateAndBind<Rewards::RewardAnnouncerService>();
    InstantiateAndBind<Main::Campaign>();
    InstantiateAndBind<ToastFeedback>();
    InstantiateAndBind<Challenges::ChallengesUtility>();
    InstantiateAndBind<Challenges::ChallengesDifficultyService>();
    // The match's end settles a challenge's match through it.
    Bind(Ref<Main::IChallengeResults>{InstantiateAndBind<Challenges::ChallengesService>()});
    InstantiateAndBind<Challenges::ChallengePrize, App::IChallengePrize>();
}

void ProjectContext::BindDataAssets() {
    // Made as an object of its own, unlike the tables below, which come from the assets.
    InstantiateAndBind<Combat::EconomyData>();
    BindAssets<PlayerProfileData, Combat::AbilityDatabase, CurrencyDatabase, Main::TourDatabase, FeatureDatabase>();
    BindAssets<Progression::RewardPathDatabase, Main::LeagueData, Combat::GearDatabase, Combat::StatDatabase>();
    BindAssets<Combat::PassiveDatabase, Game::ServeDatabase>();
    BindAssets<CustomizationSystem::CustomizationDatabase, Rewards::ChestDatabase, Game::ModeDatabase>();
    BindAssets<Shop::TicketSettingsData, Combat::DifficultyLevelSettingsData, Combat::StatSettingsData,
               UIFlowSettingsData>();
    BindAssets<ChestQueue::ChestQueueDatabase>();
    BindAssets<Game::PlayerInputData>();
    BindAssets<Challenges::PermanentChallengesDatabase, Challenges::ChallengesSettingsData>();
}

void ProjectContext::BindComponents() {
    // The node is a child of this context's node, so routines on this runner do not hang on a
    // scene's nodes.
    Bind(Node::Create("RoutineRunner", &GetNode())->AddComponent<RoutineRunner>());
    Bind(_sceneLoader);

    constexpr int AboveEveryScreen = 900;
    // The canvas hangs under this context as well, so the pool and its canvas can stay while
    // scenes change. The high sort order keeps what flies across it in front of the screens.
    const Ref<Node> flowCanvas = Node::Create("UIFlowPool", &GetNode());
    flowCanvas->AddComponent<Canvas>()->SetSortOrder(AboveEveryScreen);
    Bind(Create<UIFlowPool>(_uiFlowHandlerTemplate, flowCanvas));

    // The menu's previews draw into textures that outlive its scene, so that a screen never shows an empty frame.
    for (const char* preview : {"SmashFXs", "Trails", "Costumes", "MainMenu"})
        InstantiateAndBind<Main::BackgroundRenderTextureHolder>(preview);
}

void ProjectContext::CountSession() {
    const auto sessionCount = Get<ISavableDataFactory>()->Create("session_count", 0);
    // The count starts from the default of 0, so a player's first session stores 1. It grows once
    // for each context that is made, so a restart that brings about a new context counts as
    // another session.
    sessionCount.Set(sessionCount.Get() + 1);
}

// The pages are made in every run, whatever the command line says: the switch for the debug
// console is handled by the host and is not looked at here.
void ProjectContext::AddDebugPages() {
    Instantiate<DebugMiscOptions>();
    Instantiate<DebugSaveOptions>();
    Instantiate<DebugScreenOptions>();
    Instantiate<DebugQualitySettingsOptions>();
    Instantiate<Combat::DebugGearOptions>();
    Instantiate<LuckySpinSystem::DebugLuckySpinOptions>();
    Instantiate<Challenges::DebugChallengesOptions>();
    Instantiate<Events::SeasonPass::DebugSeasonPassOptions>();
    Instantiate<Events::WinStreakPath::DebugWinStreakPathOptions>();
    Instantiate<Missions::DebugMissionOptions>();
    Instantiate<Combat::DebugSimulatorOptions>();
    Instantiate<Main::DebugLeagueOptions>();
    Instantiate<Progression::DebugRewardPathOptions>();
    Instantiate<Shop::DebugShopOptions>();
}

} // namespace Composition
