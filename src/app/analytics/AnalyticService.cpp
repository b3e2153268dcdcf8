/*
 * Turns moments of play into named events with parameters and sends them through the gateway's
 * analytics provider. The Track methods end in TrackCustom, which refreshes the user properties
 * before it sends the event. Level and challenge ends share one start time, which TrackLevelStart
 * records. Currency changes also come in by themselves, through a subscription made once injection
 * is done.
 */
#include "app/analytics/AnalyticService.h"

#include "app/analytics/IAnalyticsPlayerState.h"
#include "app/economy/CurrencyDatabase.h"
#include "app/shell/saves/PlayerSave.h"
#include "backend/library/session/Session.h"
#include "core/profile/PlayerProfileSave.h"
#include "framework/analytics/IVornAnalyticsProvider.h"
#include "framework/gateway/IVornFrameworkGateway.h"

namespace App {
namespace {

// A session time of 0 counts as unknown and gives way to the device clock.
std::int64_t GetServerOrDeviceTime() {
    const std::int64_t serverTime = Halyx::Session::GetTime();
    return serverTime != 0 ? serverTime : Clock::GetUnixTime();
}

// Compares currencies by address, so the one asked for must be the same object that the reward
// points to. The search stops at the first match: rewards of 50 and then 30 of one currency give
// 50.
int GetAmountOf(const CurrencyData* currency, const RewardInfos& rewards) {
    for (const RewardInfoPtr& reward : rewards) {
        if (const auto* info = dynamic_cast<const CurrencyRewardInfo*>(reward.get());
            info && info->Currency == currency)
            return info->Amount;
    }
    // A currency that is not among the rewards is reported as 0, so the event still has its
    // parameter.
    return 0;
}

} // namespace

void AnalyticService::TrackPlayerState() {
    TrackCustom("player_state", {{"owned_gears", _playerState->DescribeOwnedGear()},
                                 {"player_name", _playerProfileSave->GetPlayerProfile().Nickname},
                                 {"costume_name", _playerState->GetCostumeName()}});
}

void AnalyticService::TrackLevelStart(const std::string& modeName, const Parameters& parameters) {
    // Replaces the start of any earlier level, as there is one timer for them all.
    _startLevelTime = GetServerOrDeviceTime();
    // The mode is part of the event's name, so each mode has a start event of its own.
    TrackCustom("level_start_" + modeName, parameters);
}

// Takes its parameters by value, so that the duration is added to a copy and the caller's set
// stays as it was.
void AnalyticService::TrackLevelEnd(const std::string& modeName, Parameters parameters) {
    TrackCustom("level_end_" + modeName, WithDuration(std::move(parameters)));
}

void AnalyticService::TrackChallengesStart(const std::string& challengeType, const Parameters& parameters) {
    TrackCustom("challenges_" + challengeType + "_start", parameters);
}

void AnalyticService::TrackChallengesEnd(const std::string& challengeType, Parameters parameters) {
    // TrackChallengesStart leaves the timer alone, so this duration runs from the latest
    // TrackLevelStart.
    TrackCustom("challenges_" + challengeType + "_end", WithDuration(std::move(parameters)));
}

void AnalyticService::TrackTutorialStart(const std::string& tutorialId) {
    TrackCustom("tutorial_start", {{"tutorial_id", tutorialId}});
}

void AnalyticService::TrackTutorialEnd(const std::string& tutorialId) {
    TrackCustom("tutorial_end", {{"tutorial_id", tutorialId}});
}

void AnalyticService::TrackSpecialOffer(const std::string& offerName, const std::string& placement) {
    TrackCustom("offer_seen", {{"offer_name", offerName}, {"placement", placement}});
}

void AnalyticService::TrackCurrencyChange(const std::string& category, CurrencyChangeType changeType,
                                          const std::string& currencyId, int delta) {
    // The change type goes out as the enumerator's name, so renaming an enumerator changes the
    // reported value.
    TrackCustom("currency_change", {{"category", category},
                                    {"change_type", EnumName(changeType)},
                                    {"currency_type", currencyId},
                                    {"delta_currency", delta}});
}

void AnalyticService::TrackGearUpgrade(Combat::GearType gearType, const std::string& gearId, int level) {
    // Indexed by the number behind GearType, so the order here must follow that enum: value 2
    // reports "glove". A gear type added there needs a name here, since at() throws for an index
    // of 4 or more.
    static constexpr std::array SlotNames{"boot", "chest", "glove", "weapon"};
    const char* slot = SlotNames.at(static_cast<std::size_t>(gearType));
    TrackCustom("gear_upgrade", {{"gear_type", slot}, {"gear_id", gearId}, {"level", level}});
}

void AnalyticService::TrackChestOpen(const std::string& chestId, const RewardInfos& rewards,
                                     const std::string& placement) {
    // Splits the reward list into the plain amounts that the other overload reports. Only gold,
    // gems, tickets and gear are picked out; a reward of another currency leaves no trace in the
    // event.
    TrackChestOpen(chestId, GetAmountOf(_currencyDatabase->Gold(), rewards),
                   GetAmountOf(_currencyDatabase->Gem(), rewards), GetAmountOf(_currencyDatabase->Ticket(), rewards),
                   _playerState->GetGearIn(rewards), placement);
}

void AnalyticService::TrackChestOpen(const std::string& chestType, int gold, int gems, int tickets,
                                     const std::vector<GearRewardData>& gear, const std::string& placement) {
    // The id that the first overload received arrives here as the chest's type.
    TrackCustom("chest_open", {{"chest_type", chestType},
                               {"reward_gold", gold},
                               {"reward_gem", gems},
                               {"reward_ticket", tickets},
                               {"reward_gear", ToJson(gear)},
                               {"chest_placement", placement}});
}

void AnalyticService::TrackNewFeature(const std::string& featureName) {
    TrackCustom("new_feature", {{"feature_name", featureName}});
}

void AnalyticService::TrackNewMode(const std::string& modeName) {
    TrackCustom("mode_name", {{"mode_name", modeName}});
}

void AnalyticService::TrackCustom(const std::string& eventName, const Parameters& parameters) {
    // Must come before the event, so that the event goes out with the state of this moment and not
    // with that of the previous one.
    SetUserProperties();
    _gateway->Services.VornAnalytics->TrackEvent(eventName, parameters);
}

// Reads each value anew from the saves and the player state and keeps no copy, so it costs a full
// round of reads for every event. The attempt count uses the same "attempt_count" key that
// InterstitialCustomConditions checks.
void AnalyticService::SetUserProperties() {
    const auto set = [this](const char* name, const Json& value) {
        _gateway->Services.VornAnalytics->SetUserProperty(name, value, false);
    };
    // Balances are looked up by the currency's Uid, while the property names are fixed by the
    // calls below.
    const auto balanceOf = [this](const CurrencyData* currency) {
        return ToJson(_currencySave->GetValue(currency->Uid));
    };
    set("equipped_gears", _playerState->DescribeEquippedGear());
    set("league_index", _playerState->GetLeagueIndex());
    set("stats", _playerState->DescribeStats());
    set("attempt", _savableDataFactory->Create("attempt_count", 0).Get());
    set("trophy", balanceOf(_currencyDatabase->Trophy()));
    set("xp", balanceOf(_currencyDatabase->Xp()));
    set("gem", balanceOf(_currencyDatabase->Gem()));
    set("gold", balanceOf(_currencyDatabase->Gold()));
    set("ticket", balanceOf(_currencyDatabase->Ticket()));
    set("session_count", _savableDataFactory->Create("session_count", 0).Get());
    set("current_tour", _playerState->GetLastTourIndexUnlocked());
    set("win_streak", _playerSave->GetWinStreak());
    set("highest_win_streak", _playerSave->GetHighestWinStreak());
}

void AnalyticService::OnReady() {
    // Done here because _currencySave is injected and has to be there first.
    _currencySave->CurrencyChangeAnalytic.Subscribe(this, &AnalyticService::HandleCurrencyChangeAnalytic);
}

void AnalyticService::HandleCurrencyChangeAnalytic(const CurrencyChangeData& change) {
    // The delta is narrowed to int, which is what TrackCurrencyChange takes.
    TrackCurrencyChange(change.Category, change.ChangeType, change.CurrencyId, static_cast<int>(change.Delta));
}

AnalyticService::Parameters AnalyticService::WithDuration(Parameters parameters) const {
    // A level started at 1000 and ended at 1090 reports 90, in the clock's own unit.
    parameters.Set("duration", GetServerOrDeviceTime() - _startLevelTime);
    return parameters;
}

} // namespace App
