/*
 * Builds one console page whose rows are closures over this object and the injected services, so a
 * press works on the state of that moment. Three choice rows store an index into the database's
 * lists, and the rows under each turn that index back into a cosmetic through Chosen. Changes go
 * two ways: the bulk buttons and the Add and Remove rows call CustomizationService directly, while
 * the Get rows send a reward through the processor and open a reveal screen. OnReady registers the
 * page under this object and OnUnbind removes it by the same key, so the two must stay paired.
 */
#include "menu/debug/DebugCustomizationOptions.h"

#include "app/economy/CurrencyDatabase.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "engine/debug/DebugConsole.h"
#include "rewards/customization/CustomizationService.h"
#include "rewards/fallback/FallbackRewardService.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/inventory/InventoryService.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"

namespace CustomizationSystem::Debugging {
namespace {

// Passed to both the reward processor and the reveal screen, so a grant and its reveal carry the
// same placement.
constexpr const char* Placement = "test";
// The amount a reset takes away at once, so that the count need not be read first.
constexpr int AllFragments = 9999999;
constexpr int RewardFragments = 999;
constexpr int CurrencyAmount = 1000;

// Copies the ids in the order of the list, so an entry's place in the choice row is the index that
// Chosen expects. Filtering or sorting here would make a press act on another cosmetic. The
// pointers are read unchecked, so the list must hold no null.
template <class T>
std::vector<std::string> Names(const std::vector<const T*>& cosmetics) {
    std::vector<std::string> names;
    for (const T* cosmetic : cosmetics)
        names.push_back(cosmetic->Id);
    return names;
}

/// The chosen one; null while the database has none.
template <class T>
const T* Chosen(const std::vector<const T*>& cosmetics, int index) {
    // The sign is tested before the cast, since a negative int would turn into a huge unsigned
    // number. With three cosmetics, index 2 gives the last and 3 gives null; with an empty list
    // the starting index 0 fails 0 < 0 and gives null too.
    return index >= 0 && static_cast<std::size_t>(index) < cosmetics.size() ? cosmetics[static_cast<std::size_t>(index)]
                                                                            : nullptr;
}

} // namespace

void DebugCustomizationOptions::OnReady() {
    DebugPage page{"Customization"};
    page.AddAction("Unlock Costumes", [this] { UnlockCostumes(); });
    page.AddAction("Reset Costumes", [this] { ResetCostumes(); });
    page.AddAction("Unlock Trails", [this] { UnlockTrails(); });
    page.AddAction("Reset Trails", [this] { ResetTrails(); });
    page.AddAction("Unlock SmashFX", [this] { UnlockSmashFXs(); });
    page.AddAction("Reset SmashFX", [this] { ResetSmashFXs(); });
    page.AddText("Costume ID", _costumeID);
    page.AddAction("Unlock Costume with Id", [this] { UnlockCostumeWithId(); });
    // Must come before Add, which is handed the page by move.
    AddMonitorOptions(page);
    System<DebugConsole>().Add(this, std::move(page));
}

// The rows hold this and references to injected objects, so the page has to leave the console
// before those go.
void DebugCustomizationOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugCustomizationOptions::AddMonitorOptions(Engine::DebugPage& page) {
    const CustomizationDatabase& database = *_customizationDatabase;
    // Looked up anew at each call, so one set of buttons serves whichever cosmetic is selected.
    // The names in the choice rows, by contrast, are copied once when the page is built.
    const auto costume = [this, &database] { return Chosen(database.Costumes, _costume); };
    const auto trail = [this, &database] { return Chosen(database.Trails, _trail); };
    const auto smashFX = [this, &database] { return Chosen(database.SmashFXs, _smashFX); };
    const auto yesNo = [](bool value) { return std::string{value ? "yes" : "no"}; };
    CustomizationService& service = *_customizationService;

    page.AddChoice(
        "Costume", Names(database.Costumes), [this] { return _costume; }, [this](int index) { _costume = index; });
    // Sends 999 fragments as one reward and reveals the result, while Add Fragment below changes
    // the count by one with no screen.
    page.AddAction("Get Costume Fragment Reward", [this, costume] {
        if (costume())
            GrantAndReveal(std::make_shared<Rewards::CostumeFragmentRewardData>(costume(), RewardFragments));
    });
    page.AddAction("Get Costume Reward", [this, costume] {
        if (costume())
            GrantAndReveal(std::make_shared<Rewards::CostumeRewardData>(costume()));
    });
    // Straight to the service with no test of ownership, unlike Unlock Costumes.
    page.AddAction("Add Costume", [&service, costume] {
        if (costume())
            service.AddCostume(costume()->Id);
    });
    page.AddAction("Remove Costume", [&service, costume] {
        if (costume())
            service.RemoveCostume(costume()->Id);
    });
    // Shows "no" both for a costume that is not owned and while nothing is chosen.
    page.AddReadOnly("Has Costume",
                     [&service, costume, yesNo] { return yesNo(costume() && service.HasCostume(costume()->Id)); });
    page.AddAction("Add Fragment", [&service, costume] {
        if (costume())
            service.AddCostumeFragment(costume()->Id, 1);
    });
    page.AddAction("Remove Fragment", [&service, costume] {
        if (costume())
            service.RemoveCostumeFragment(costume()->Id, 1);
    });
    page.AddReadOnly("Fragment Count", [&service, costume] {
        return fmt::to_string(costume() ? service.GetCostumeFragmentAmount(costume()->Id) : 0);
    });

    page.AddChoice("Trail", Names(database.Trails), [this] { return _trail; }, [this](int index) { _trail = index; });
    page.AddAction("Get Trail Reward", [this, trail] {
        if (trail())
            GrantAndReveal(std::make_shared<Rewards::TrailRewardData>(trail()));
    });
    page.AddAction("Add Trail", [&service, trail] {
        if (trail())
            service.AddTrail(trail()->Id);
    });
    page.AddAction("Remove Trail", [&service, trail] {
        if (trail())
            service.RemoveTrail(trail()->Id);
    });
    page.AddReadOnly("Has Trail", [&service, trail, yesNo] { return yesNo(trail() && service.HasTrail(trail()->Id)); });

    page.AddChoice(
        "SmashFX", Names(database.SmashFXs), [this] { return _smashFX; }, [this](int index) { _smashFX = index; });
    page.AddAction("Get SmashFX Reward", [this, smashFX] {
        if (smashFX())
            GrantAndReveal(std::make_shared<Rewards::SmashFXRewardData>(smashFX()));
    });
    page.AddAction("Add SmashFX", [&service, smashFX] {
        if (smashFX())
            service.AddSmashFX(smashFX()->Id);
    });
    page.AddAction("Remove SmashFX", [&service, smashFX] {
        if (smashFX())
            service.RemoveSmashFX(smashFX()->Id);
    });
    page.AddReadOnly("Has SmashFX",
                     [&service, smashFX, yesNo] { return yesNo(smashFX() && service.HasSmashFX(smashFX()->Id)); });

    page.AddEnum("Wild Fragment Rarity", _inputRarity);
    // The rarity is read from the field at the press, so this pair of buttons follows the enum row
    // above.
    page.AddAction("Add Wild Fragment", [this, &service] { service.AddWildCostumeFragment(_inputRarity, 1); });
    page.AddAction("Remove Wild Fragment", [this, &service] { service.RemoveWildCostumeFragment(_inputRarity, 1); });
    page.AddReadOnly("Wild Fragment Count",
                     [this, &service] { return fmt::to_string(service.GetWildCostumeFragmentAmount(_inputRarity)); });

    // Currencies only as a preview: the reveal is what is being looked at, and nothing is granted.
    const CurrencyDatabase& currencies = *_currencyDatabase;
    // Each currency is looked up once, here, and copied into its button. An empty one still gets a
    // button, whose press does nothing.
    for (const auto& [name, currency] :
         {std::pair{"Get Gold Reward", currencies.Gold()}, std::pair{"Get Gem Reward", currencies.Gem()},
          std::pair{"Get Ticket Reward", currencies.Ticket()}}) {
        page.AddAction(name, [this, currency] {
            if (currency)
                GrantAndReveal(CurrencyRewardData::Dynamic(currency, CurrencyAmount), true);
        });
    }
    page.AddAction("Log Inventories", [this] { LogInventories(); });
}

// Owned costumes are skipped, so AddCostume is called just for the missing ones.
void DebugCustomizationOptions::UnlockCostumes() {
    for (const CostumeData* costume : _customizationDatabase->Costumes) {
        if (!_customizationService->HasCostume(costume->Id))
            _customizationService->AddCostume(costume->Id);
    }
}

void DebugCustomizationOptions::ResetCostumes() {
    for (const CostumeData* costume : _customizationDatabase->Costumes) {
        // Compared by address, so the default must be the same object as the entry in the list.
        // Skipping here also leaves the default's fragments alone.
        if (costume == _customizationDatabase->defaultCostume)
            continue;
        if (_customizationService->HasCostume(costume->Id))
            _customizationService->RemoveCostume(costume->Id);
        // Outside the ownership test, because fragments can be held for a costume that is not
        // owned.
        _customizationService->RemoveCostumeFragment(costume->Id, AllFragments);
    }
}

void DebugCustomizationOptions::UnlockTrails() {
    for (const TrailData* trail : _customizationDatabase->Trails) {
        if (!_customizationService->HasTrail(trail->Id))
            _customizationService->AddTrail(trail->Id);
    }
}

void DebugCustomizationOptions::ResetTrails() {
    for (const TrailData* trail : _customizationDatabase->Trails) {
        if (trail != _customizationDatabase->defaultTrail && _customizationService->HasTrail(trail->Id))
            _customizationService->RemoveTrail(trail->Id);
    }
}

void DebugCustomizationOptions::UnlockSmashFXs() {
    for (const SmashFXData* smashFX : _customizationDatabase->SmashFXs) {
        if (!_customizationService->HasSmashFX(smashFX->Id))
            _customizationService->AddSmashFX(smashFX->Id);
    }
}

void DebugCustomizationOptions::ResetSmashFXs() {
    for (const SmashFXData* smashFX : _customizationDatabase->SmashFXs) {
        if (smashFX != _customizationDatabase->defaultSmashFX && _customizationService->HasSmashFX(smashFX->Id))
            _customizationService->RemoveSmashFX(smashFX->Id);
    }
}

void DebugCustomizationOptions::UnlockCostumeWithId() {
    const Injector& injector = InjectionContainer::GetInjector();
    // Asked of the container at the press instead of injected as a member, and tested for null
    // below: without the service the press ends in a warning.
    const Ref<Rewards::FallbackRewardService> fallback = injector.Get<Rewards::FallbackRewardService>();
    const CostumeData* costume = _customizationDatabase->GetCostume(_costumeID);
    if (!costume) {
        Log::Warning("[DebugCustomizationOptions] No costume has the id '{}'", _costumeID);
        return;
    }
    if (!fallback) {
        Log::Warning("[DebugCustomizationOptions] Costumes are granted by id from the menu only");
        return;
    }
    // As a reward would: one already owned becomes the next of its rarity, and only a costume is granted here.
    const RewardDataPtr reward = fallback->GetReward(std::make_shared<Rewards::CostumeRewardData>(costume));
    if (!reward)
        return;
    // The reference gives typeid a plain polymorphic expression, so it reports the object's real
    // class. The match is exact: a CostumeFragmentRewardData from the fallback would end the press
    // with nothing granted. The static_cast below relies on this test.
    const IRewardData& kind = *reward;
    if (typeid(kind) != typeid(Rewards::CostumeRewardData))
        return;
    // The id comes from the reward, not from the text field, since the fallback may have put
    // another costume in its place.
    if (const CostumeData* granted = static_cast<const Rewards::CostumeRewardData&>(*reward).Costume)
        _customizationService->AddCostume(granted->Id);
}

void DebugCustomizationOptions::GrantAndReveal(const RewardDataPtr& reward, bool preview) {
    // Processed before the frame is tested, so without a UI frame the reward still goes through
    // and just the reveal is dropped.
    const RewardInfos granted = _rewardProcessor->ProcessRewardData(reward, Placement, preview);
    const Ref<UIFrame> frame = InjectionContainer::GetInjector().Get<UIFrame>();
    if (granted.empty() || !frame)
        return;
    // Reached just when a reveal follows, so the console makes way for the screen; after the early
    // return above it stays open.
    System<DebugConsole>().Hide();
    frame->OpenAsync<LuckySpinSystem::LuckySpinRewardScreen>({.RewardInfo = granted.front(), .Placement = Placement})
        .Forget();
}

void DebugCustomizationOptions::LogInventories() const {
    // An inventory that is not found is skipped without a message.
    for (const char* id : {"customize_costumes_inventory", "customize_costume_fragments_inventory"}) {
        if (const Ref<InventorySystem::Inventory> inventory = _inventoryService->GetInventory(id))
            LogInventory(*inventory);
    }
}

// Two slots, a with 2 and b with 5, give the lines "a,2" and "b,5" in slot order. An inventory
// without slots still logs its id and colon.
void DebugCustomizationOptions::LogInventory(const InventorySystem::Inventory& inventory) {
    std::vector<std::string> entries;
    for (const InventorySystem::ItemSlot& slot : inventory.GetSlots())
        entries.push_back(fmt::format("{},{}", slot.Item.Id, slot.Amount));
    Log::Info("{}:\n{}", inventory.Id, fmt::join(entries, "\n"));
}

} // namespace CustomizationSystem::Debugging
