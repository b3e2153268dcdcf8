#include "shop/screens/ShopRewardSequence.h"

#include "app/economy/CurrencyBar.h"
#include "app/economy/flow/CurrencyFlowService.h"
#include "app/features/IGearReveal.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "rewards/chests/ChestData.h"
#include "rewards/granting/RewardProcessor.h"
#include "rewards/kinds/ItemRewards.h"
#include "rewards/reveal/screens/RewardSequenceScreen.h"
#include "shop/screens/ShopMenuScreen.h"
#include "shop/screens/lucky_spin/LuckySpinRewardScreen.h"
#include "shop/screens/widgets/ShopCurrencyFlight.h"

namespace Shop::UI {

namespace {

/// Ends when the screen closes, or at once once the host is gone: the reward is granted either way.
Task<> UntilClosed(Ref<Kto::UiFramework::UIScreen> screen, Ref<Node> host) {
    while (screen && (screen->IsOpened() || screen->IsOpening())) {
        if (!host)
            co_return;
        co_await Wait::NextFrame();
    }
}

} // namespace

ShopRewardSequence::ShopRewardSequence(Ref<Node> host) : _host(std::move(host)), _usesFlowBars(true) {}

ShopRewardSequence::ShopRewardSequence(Ref<Node> host, std::vector<Ref<CurrencyBar>> bars)
    : _host(std::move(host)), _bars(std::move(bars)) {}

void ShopRewardSequence::OnReady() {
    if (!_grant)
        _grant = _instantiator->Make<RewardGrant>();
}

Task<> ShopRewardSequence::GiveReward(Reward reward, std::string placement) {
    return GiveRewards(std::move(placement), {std::move(reward)});
}

Task<> ShopRewardSequence::GiveRewardsProduct(const Product& product, std::string placement) {
    return GiveRewards(std::move(placement), product.rewards);
}

Task<> ShopRewardSequence::GiveRewards(std::string placement, std::vector<Reward> rewards, OwnedCosmetics owned) {
    // Everything first, so that nothing below can lose a reward.
    std::vector<Granted> granted;
    for (const Reward& reward : rewards) {
        const Reward toGive = owned == OwnedCosmetics::GiveWay ? _grant->GiveWayIfOwned(reward) : reward;
        if (std::optional<Granted> entry = _grant->Grant(toGive, placement))
            granted.push_back(std::move(*entry));
    }

    std::vector<Task<>> flows;
    for (const Granted& entry : granted) {
        if (RewardGrant::GetCurrency(entry.reward))
            flows.push_back(RevealCurrency(entry));
    }
    for (Task<>& flow : flows)
        co_await std::move(flow);

    // Two reveals on one screen could not both be seen at once: each waits for the one before.
    for (const Granted& entry : granted) {
        if (!RewardGrant::GetCurrency(entry.reward))
            co_await Reveal(entry, placement);
    }
}

Ref<CurrencyBar> ShopRewardSequence::GetBar(const CurrencyData& currency) const {
    if (_usesFlowBars)
        return _flows ? _flows->FindBar(currency.Uid) : nullptr;
    const auto bar = std::ranges::find_if(
        _bars, [&](const Ref<CurrencyBar>& each) { return each && each->GetCurrency() == &currency; });
    return bar != _bars.end() ? *bar : nullptr;
}

/// The balance holds the amount already; the flight tells the bars however it ends.
Task<> ShopRewardSequence::RevealCurrency(Granted granted) {
    // Without a shop screen there is nothing to watch.
    Ref<ShopMenuScreen> shop;
    if (_uiFrame->IsOpened<ShopMenuScreen>())
        shop = _uiFrame->Get<ShopMenuScreen>();
    const CurrencyData* currency = RewardGrant::GetCurrency(granted.reward);
    co_await ShopCurrencyFlight::Fly(
        {.from = _host,
         .currency = currency,
         .particleAmount = CurrencyFlowService::GetFlowAmount(granted.reward.amount, *currency),
         .bar = GetBar(*currency),
         .shop = shop,
         .flows = _flows,
         .save = _currencySave});
}

Task<> ShopRewardSequence::Reveal(Granted granted, std::string placement) {
    switch (granted.reward.rewardType) {
    case RewardType::Chest: co_await RevealChest(granted); break;
    case RewardType::Gear: co_await RevealGear(granted); break;
    default: co_await RevealSingle(granted, placement); break;
    }
}

/// Outside the menu no gear screen is there: the gear is granted all the same and shows in the inventory.
Task<> ShopRewardSequence::RevealGear(Granted granted) {
    const Ref<App::IGearReveal> gearReveal = _gearReveal;
    if (!gearReveal || !_host)
        co_return;
    co_await UntilClosed(gearReveal->Open(granted.reward.id, granted.reward.amount), _host);
}

Task<> ShopRewardSequence::RevealChest(Granted granted) {
    const auto& chest = static_cast<const Rewards::ChestRewardData&>(*granted.data);
    for (const RewardInfos& roll : granted.rolls) {
        if (!_host)
            co_return;
        const Ref<Rewards::RewardSequenceScreen> screen = _uiFrame->Open<Rewards::RewardSequenceScreen>(
            {.ChestVisualData = &chest.ChestData->ChestVisualData, .Rewards = roll, .FreeWithAdEnabled = false});
        co_await UntilClosed(screen, _host);
    }
}

Task<> ShopRewardSequence::RevealSingle(Granted granted, std::string placement) {
    // Describes what was granted, and grants nothing again.
    const RewardInfos infos = _rewardProcessor->ProcessRewardData(granted.data, placement, true);
    if (infos.empty() || !_host)
        co_return;
    const Ref<LuckySpinSystem::LuckySpinRewardScreen> screen =
        co_await _uiFrame->OpenAsync<LuckySpinSystem::LuckySpinRewardScreen>(
            {.RewardInfo = infos.front(), .Placement = placement});
    if (!screen) {
        Log::Warning("[Shop] The reveal of a {} was already opening", EnumName(granted.reward.rewardType));
        co_return;
    }
    co_await UntilClosed(screen, _host);
}

} // namespace Shop::UI
