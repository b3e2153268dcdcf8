#include "shop/debug/DebugLuckySpinOptions.h"

#include "app/configs/ShopConfigs.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "engine/debug/DebugConsole.h"
#include "shop/catalogue/ShopService.h"
#include "shop/lucky_spin/LuckySpinBatch.h"
#include "shop/screens/lucky_spin/LuckySpinScreen.h"

namespace LuckySpinSystem {

void DebugLuckySpinOptions::OnReady() {
    DebugPage page{"Lucky Spin"};
    for (const LuckySpinPack& pack : _shopService->GetLuckySpinPacks()) {
        for (const int count : {1, 3})
            page.AddAction(fmt::format("{} x{}", pack.label, count), [this, id = pack.id, count] { Open(id, count); });
    }
    // One spin whose every slot is of one kind of prize, to see that kind's reveal.
    for (const LuckySpinRewardType kind : EnumValues<LuckySpinRewardType>())
        page.AddAction(fmt::format("Win {}", EnumName(kind)), [this, kind] { OpenOnly(kind); });
    // What the shop and the landing do as they are shown, for a batch that waits.
    page.AddAction("Reopen Cut-off Batch", [this] { _shopService->TryOpenInterruptedLuckySpinPacks(); });
    System<DebugConsole>().Add(this, std::move(page));
}

void DebugLuckySpinOptions::OnUnbind() {
    System<DebugConsole>().Remove(this);
}

void DebugLuckySpinOptions::Open(const std::string& packId, int count) const {
    const std::vector<LuckySpinPack> packs = _shopService->GetLuckySpinPacks();
    const auto pack = std::ranges::find(packs, packId, &LuckySpinPack::id);
    if (pack != packs.end())
        OpenWheel(*pack, count);
}

// The first pack that has prizes of this kind, left with those of every pack: a wheel of, say, trails only.
void DebugLuckySpinOptions::OpenOnly(LuckySpinRewardType kind) const {
    std::optional<LuckySpinPack> only;
    for (const LuckySpinPack& pack : _shopService->GetLuckySpinPacks()) {
        for (const App::LuckySpinRewardData& category : pack.rewardData) {
            if (category.rewardType != kind || category.weight <= 0)
                continue;
            if (!only) {
                only = pack;
                only->rewardData.clear();
            }
            only->rewardData.push_back(category);
        }
    }
    if (!only) {
        Log::Warning("[LuckySpin] No pack of the shop has a prize of kind {}", EnumName(kind));
        return;
    }
    OpenWheel(*only, 1);
}

void DebugLuckySpinOptions::OpenWheel(const LuckySpinPack& pack, int count) const {
    const Ref<UIFrame> frame = InjectionContainer::GetInjector().Get<UIFrame>();
    if (!frame || frame->IsOpened<UI::LuckySpinScreen>() || frame->IsOpening<UI::LuckySpinScreen>())
        return;
    const int seed = Random::Shared().Range(-1000, 1000);
    LuckySpinBatch{*_savableDataFactory}.Start(pack.id, count, seed);
    frame
        ->OpenAsync<UI::LuckySpinScreen>(
            {.LuckySpinPack = pack, .SpinCount = count, .Seed = seed, .PurchaseType = "debug"})
        .Forget();
}

} // namespace LuckySpinSystem
