/*
 * Runs the landing screen. Opening it starts two routines that wait for the preview and for the
 * shop, and rebuilds the chest slots at once through Refresh. A tap on a slot goes through
 * ChestSlotActions, which decides and grants; success leads back to Refresh, so the slots are
 * redrawn from the queue and not patched. The first chest drives two tutorials in turn: earning it
 * points at the first slot, and claiming it hands the gear it gave to the equip tutorial, which
 * then waits for the gear menu to open.
 */
#include "menu/landing/MainMenuScreen.h"

#include "app/analytics/AnalyticService.h"
#include "app/configs/ApplicationConfigs.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "app/feedback/ToastFeedback.h"
#include "app/shell/restart/NoInternetScreen.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "app/ui_framework/tutorial/MaskTutorialController.h"
#include "backend/library/session/Session.h"
#include "backend/session/ISessionProvider.h"
#include "combat/gear/EquipGearTutorial.h"
#include "combat/gear/screens/GearMenuScreen.h"
#include "framework/gateway/IVornFrameworkGateway.h"
#include "menu/landing/RewardPathButtonController.h"
#include "progression/road/screens/RewardPathScreen.h"
#include "rewards/chest_queue/ChestQueueUtility.h"
#include "rewards/chest_queue/screens/ChestQueueInfoScreen.h"
#include "rewards/chest_queue/screens/TimedChestController.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/customization/previews/BackgroundControllerMainMenu.h"
#include "rewards/customization/previews/BackgroundRotateController.h"
#include "rewards/reveal/screens/RewardSequenceManager.h"
#include "shop/catalogue/ShopService.h"
#include "shop/catalogue/SpecialOfferVisual.h"
#include "shop/screens/special_offers/SpecialOfferButton.h"

namespace Main {
namespace {

constexpr double OfferVisualTimeout = 30;

} // namespace

void MainMenuScreen::Awake() {
    UIScreen::Awake();
    // Made here because Refresh, which runs from OnOpened, already needs it.
    _chestSlots = _instantiator->Make<ChestSlotActions>(_instantiator->Make<ChestQueue::ChestEarning>());
    _backgroundRotate = GetNode().GetComponent<BackgroundRotateController>();
    chestQueueTutorialObject->GetNode().SetActive(false);
    equipGearTutorialObject->GetNode().SetActive(false);
}

void MainMenuScreen::OnCreated() {
    playButton->OnClick.Subscribe(this, &MainMenuScreen::Play);
    rewardPathButton->OnClick.Subscribe(
        this, [this] { _uiFrame->Open<Progression::RewardPathScreen>({.AutoOpened = false}); });
}

void MainMenuScreen::OnOpened() {
    // Each routine waits for its own condition, so a slow shop or preview does not hold up the
    // chest slots.
    StartRoutine(ShowPreviewWhenThere());
    StartRoutine(CheckOfferButtons());
    Refresh();
    // Spins that a closed wheel or the end of the last game left come back as the landing is shown.
    if (_shopService)
        _shopService->TryOpenInterruptedLuckySpinPacks();
}

void MainMenuScreen::OnClosed() {
    // Set by ShowPreviewWhenThere, so it is still empty if the landing closes before a preview
    // came. Rotation is enabled after it there, which leaves nothing to turn off in that case.
    if (!_backgroundController)
        return;
    _backgroundController->SetStatus(false);
    if (_backgroundRotate)
        _backgroundRotate->Disable();
}

Routine MainMenuScreen::ShowPreviewWhenThere() {
    co_await Wait::Until([this] { return bool{_mainMenuPreview}; });
    _backgroundController = _mainMenuPreview;
    _backgroundController->SetStatus(true, rawImage);
    if (_backgroundRotate)
        _backgroundRotate->Enable(*_backgroundController);
}

Routine MainMenuScreen::CheckOfferButtons() {
    co_await Wait::Until([this] { return _shopService->IsReady(); });
    // Tested once, after the shop is ready. A locked shop or a missing server time means no new
    // offer buttons for this opening; the next one tests again.
    if (!_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Shop) || Halyx::Session::GetTime() == 0)
        co_return;
    for (Shop::Product& product : _shopService->GetProductsByType(Shop::ProductType::SpecialOffer))
        AddSpecialOfferButton(std::move(product)).Forget();
}

// The product is taken by value because the coroutine outlives the loop that started it and uses
// the product again after the wait.
Task<> MainMenuScreen::AddSpecialOfferButton(Shop::Product product) {
    if (!product.showButton || HasOfferButton(product))
        co_return;
    // An offer is left out once the costume it leads to is owned, and that goes for fragments too:
    // gold plus fragments of an owned costume gets no button. The first such reward decides, and
    // an offer with neither kind passes.
    const auto costume = std::ranges::find_if(product.rewards, [](const Shop::Reward& reward) {
        using Kind = Shop::ShopService::RewardType;
        return reward.rewardType == Kind::Costume || reward.rewardType == Kind::CostumeFragment;
    });
    if (costume != product.rewards.end() && _customizationService->HasCostume(costume->id))
        co_return;
    const Shop::SpecialOfferVisual* visual = co_await _shopService->GetSpecialOfferData(
        product.productVisual, &GetNode(), GetDestroyToken(), OfferVisualTimeout);
    // Another opening may have added it while this one waited.
    if (!visual || !visual->specialOfferButton || HasOfferButton(product))
        co_return;
    const Ref<Node> node = visual->specialOfferButton->Instantiate(rightGroupContent);
    const Ref<Shop::UI::SpecialOfferButton> button = node->GetComponent<Shop::UI::SpecialOfferButton>();
    if (!button) {
        Log::Warning("The special offer '{}' has no button: its look has none", product.productID);
        // The node is already in the group by now, so it has to be removed again. The product is
        // not recorded, so a later opening can try once more.
        node->Destroy();
        co_return;
    }
    button->Init(product);
    // Recorded last, so that HasOfferButton answers yes just for offers whose button was really
    // set up.
    _offerButtonProducts.push_back(product.productID);
}

bool MainMenuScreen::HasOfferButton(const Shop::Product& product) const {
    return std::ranges::find(_offerButtonProducts, product.productID) != _offerButtonProducts.end();
}

void MainMenuScreen::Play() {
    // With the check switched off in the configuration, reachability is not asked and play goes
    // ahead.
    if (_applicationConfigs->GetData().checkInternetConnection &&
        !_gateway->Services.Session->HasInternetReachability()) {
        _toastFeedback->Show("Connection failed!");
        return;
    }
    OnPlay.Raise();
}

// The order matters: the slots are emptied, an earned chest is claimed so that it shows in this
// same pass, and then both lists are laid over the empty slots. An entry without chest data leaves
// its slot empty.
void MainMenuScreen::Refresh() {
    for (const Ref<RewardPath::TimedChestController>& slot : timedChestControllers)
        slot->SetupEmpty();
    if (_chestSlots->TryClaimChest() == ChestQueue::ChestEarning::Earned::FirstChest)
        _showTutorial = true;

    // An entry's index is its slot, and the smaller count bounds the loop: with 4 slots, a list of
    // 6 fills slots 0 to 3 and a list of 2 visits 0 and 1. Kept as int to match the slot numbers
    // handed on.
    const int slotCount = static_cast<int>(timedChestControllers.size());
    const auto untimed = _chestQueueUtility->GetUntimedChests();
    for (int slot = 0; slot < std::min(slotCount, static_cast<int>(untimed.size())); ++slot) {
        const Rewards::ChestRewardData& entry = untimed[static_cast<std::size_t>(slot)];
        if (!entry.ChestData)
            continue;
        timedChestControllers[slot]->Setup(entry);
        // The handler copies the slot and the entry, since the list lives just as long as this
        // call.
        timedChestControllers[slot]->OnPressed.Subscribe(this,
                                                         [this, slot, entry] { OnUntimedChestPressed(slot, entry); });
    }
    const auto timed = _chestQueueUtility->GetTimedChests();
    for (int slot = 0; slot < std::min(slotCount, static_cast<int>(timed.size())); ++slot) {
        const auto& [entry, readyTime] = timed[static_cast<std::size_t>(slot)];
        if (!entry.ChestData)
            continue;
        timedChestControllers[slot]->Setup(entry, readyTime);
        timedChestControllers[slot]->OnPressed.Subscribe(this,
                                                         [this, slot, entry] { OnTimedChestPressed(slot, entry); });
    }
    // The next free slot shows the progress towards a chest, for instance 2 matches out of 3. No
    // free slot, or an index past the slots on screen, shows none.
    if (const std::optional<int> empty = _chestQueueUtility->TryGetEmptyChestIndex(); empty && *empty < slotCount)
        timedChestControllers[*empty]->SetupEmpty(_chestQueueSave->GetChestRewardCounter(),
                                                  _chestQueueDatabase->MatchesPerChest);

    // Comes last, so the first slot is already set up when the mask is fitted to its button.
    if (_showTutorial)
        StartChestQueueTutorial();
}

void MainMenuScreen::OnUntimedChestPressed(int slot, const Rewards::ChestRewardData& entry) {
    // Reads and clears the flag in one step, so the end of the tutorial is tracked once, however
    // many chests are pressed later.
    if (std::exchange(_isTutorialShowing, false)) {
        chestQueueTutorialObject->GetNode().SetActive(false);
        _analyticService->TrackTutorialEnd(ChestQueueTutorialId);
    }
    if (_chestSlots->StartUnlock(slot, entry))
        Refresh();
}

void MainMenuScreen::OnTimedChestPressed(int slot, Rewards::ChestRewardData entry) {
    // Comes before the claim, so without a connection neither the claim nor the info screen is
    // tried.
    switch (_chestSlots->CheckOffline(entry)) {
    case ChestSlotActions::Offline::ShowNoInternetScreen: _uiFrame->Open<NoInternetScreen>(); return;
    case ChestSlotActions::Offline::ShowToast: _toastFeedback->Show("NO INTERNET CONNECTION!"); return;
    case ChestSlotActions::Offline::No: break;
    }
    if (!TryClaimTimedChest(slot, entry))
        ShowChestInfo(slot, entry).Forget();
}

// The entry is taken by value, since this waits for a screen to close, long after the caller has
// returned.
Task<> MainMenuScreen::ShowChestInfo(int slot, Rewards::ChestRewardData entry) {
    const Ref<ChestQueue::ChestQueueInfoScreen> info = _uiFrame->Open<ChestQueue::ChestQueueInfoScreen>(
        {.ChestRewardData = entry, .ReadyTime = _chestQueueUtility->GetChestTimer(slot), .ChestIndex = slot});
    co_await info->WaitForClose();
    // Gems or ads may have finished the unlock meanwhile.
    TryClaimTimedChest(slot, entry);
}

// By the time the reveal opens, the rewards are already granted, so it just shows them. A chest
// that is not ready returns false and changes nothing on screen.
bool MainMenuScreen::TryClaimTimedChest(int slot, const Rewards::ChestRewardData& entry) {
    std::optional<ChestSlotActions::Claimed> claimed = _chestSlots->TryClaim(slot, entry);
    if (!claimed)
        return false;
    Callback<> onComplete;
    if (claimed->isFirstChest) {
        // The tutorial points at what this chest really gave, never at a second roll of it.
        _grantedGear = ChestSlotActions::FindGrantedGear(claimed->rewards);
        onComplete = {this, &MainMenuScreen::TryStartEquipGearTutorial};
    }
    _rewardSequenceManager->Open(claimed->chest, claimed->rewards, !claimed->isFirstChest, "chest_queue",
                                 std::move(onComplete));
    Refresh();
    return true;
}

void MainMenuScreen::StartChestQueueTutorial() {
    // Without slots the request stays set, so a later Refresh can start the tutorial.
    if (timedChestControllers.empty())
        return;
    _analyticService->TrackTutorialStart(ChestQueueTutorialId);
    _showTutorial = false;
    _isTutorialShowing = true;
    const Ref<RewardPath::TimedChestController>& firstSlot = timedChestControllers.front();
    chestQueueTutorialObject->GetNode().SetActive(true);
    chestQueueTutorialObject->FitTo(firstSlot->GetButtonRect(), true);
}

Node& MainMenuScreen::GetTrophyRoadButton() const {
    return rewardPathButton->GetNode();
}

// Runs when the reveal of the first chest completes. It either points at the gear tab and waits
// for the gear menu, or abandons the tutorial if the granted gear cannot lead to it.
void MainMenuScreen::TryStartEquipGearTutorial() {
    if (_equipGearTutorial->IsDone())
        return;
    if (!_equipGearTutorial->CanLeadTo(_grantedGear)) {
        _equipGearTutorial->Abandon();
        return;
    }
    _analyticService->TrackTutorialStart(Combat::EquipGearTutorial::TutorialId);
    _isGearTutorialShowing = true;
    RectTransform& gearTab = _gearTab->GetGearTabRect();
    Node& gearTabNode = gearTab.GetNode();
    // The finger aims at the tab's first child, which must have a RectTransform; a tab without
    // children is aimed at as a whole.
    RectTransform& icon =
        gearTabNode.GetChildCount() > 0 ? *gearTabNode.GetChild(0).GetComponent<RectTransform>() : gearTab;
    equipGearTutorialObject->GetNode().SetActive(true);
    constexpr Vec2 FingerAboveTab{0, 150};
    equipGearTutorialObject->FitTo(icon, true, FingerAboveTab);
    _uiFrame->OnOpened.Subscribe(this, &MainMenuScreen::OnScreenOpened);
}

void MainMenuScreen::OnScreenOpened(UIScreen& screen) {
    // Other screens may open first; they are ignored and the subscription stays until the gear
    // menu comes.
    auto* gearMenu = dynamic_cast<Combat::GearMenuScreen*>(&screen);
    if (!gearMenu)
        return;
    equipGearTutorialObject->GetNode().SetActive(false);
    _uiFrame->OnOpened.Unsubscribe(this, &MainMenuScreen::OnScreenOpened);
    // Asked again, because the player may have done other things since the tutorial began. The
    // gear is dereferenced just after a yes.
    if (_equipGearTutorial->CanLeadTo(_grantedGear))
        gearMenu->ShowEquipGearTutorial(*_grantedGear);
    else
        _equipGearTutorial->Abandon();
}

// The flag stays set once the gear menu has opened, so destroying the landing before the tutorial
// is done abandons it from that stage too.
void MainMenuScreen::OnDestroy() {
    // A player who left it half-way is not led again.
    if (_isGearTutorialShowing && _equipGearTutorial && !_equipGearTutorial->IsDone())
        _equipGearTutorial->Abandon();
    UIScreen::OnDestroy();
}

} // namespace Main
