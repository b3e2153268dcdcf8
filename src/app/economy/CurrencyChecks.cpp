/*
 * Checks the currency table and collects every problem as text instead of stopping at the first.
 * Each row is tested for its text icon, its bar and flight, and the reward kinds it claims; then
 * the ids that the rules name are looked up. An empty table therefore still yields a problem for
 * each of those ids.
 */
#include "app/economy/CurrencyChecks.h"

#include "app/configs/RewardCurrency.h"
#include "app/economy/CurrencyBar.h"
#include "app/economy/CurrencyDatabase.h"
#include "engine/render/text/Markup.h"

namespace App {

namespace {

/// A kind of reward that is a thing, or any currency: a row that listed it would take over every such reward.
bool IsKindOfItsOwn(std::string_view kind) {
    using enum Shop::RewardType;
    for (const Shop::RewardType each : {None, Gear, Chest, Costume, CostumeFragment, Trail, SmashFX, Currency}) {
        if (kind == EnumName(each))
            return true;
    }
    return false;
}

} // namespace

bool IsTextSprite(std::string_view name) {
    const auto& sprites = Assets::Get<Markup>().sprites;
    // The name has to match a sprite's exactly; an empty sprite list finds nothing.
    return std::ranges::find(sprites, name, &Markup::InlineSprite::name) != sprites.end();
}

void CheckCurrencyTables(std::vector<std::string>& problems) {
    const TableCheck check{problems, "data/currencies.json"};
    for (const CurrencyData* currency : Assets::GetAll<CurrencyData>()) {
        check.Require(IsTextSprite(currency->FontSpriteName),
                      "the FontSpriteName '{}' of '{}' is not in text/markup.json", currency->FontSpriteName,
                      currency->Uid);
        // Gold and the rest fly to a bar, and only a bar gives them somewhere to land.
        check.Require(currency->Bar.has_value() == currency->Flight.has_value(),
                      "'{}' needs both a Bar and a Flight, or neither", currency->Uid);
        // A currency without a bar passes, as not all are shown in one. The template is tested
        // before its root component, so a missing template is reported and not dereferenced.
        if (currency->Bar)
            check.Require(currency->Bar->Template && currency->Bar->Template->FindRootComponent(typeid(CurrencyBar)),
                          "the Bar of '{}' has to be a template whose root is a CurrencyBar", currency->Uid);
        if (currency->Flight)
            check.Require(currency->Flight->particleSprite, "the Flight of '{}' has no particleSprite", currency->Uid);
        for (const std::string& kind : currency->RewardKinds) {
            // Looks the kind up as a grant would, with no id to help. If two rows list the same
            // kind, the lookup can return only one of them, so the other is reported.
            check.Require(!IsKindOfItsOwn(kind) && FindRewardCurrency(kind, "") == currency,
                          "'{}' cannot be granted as the reward kind '{}', which is another's", currency->Uid, kind);
            // One match is enough: a kind may belong to the shop's enum, the lucky spin's or both.
            check.Require(EnumFromName<Shop::RewardType>(kind) || EnumFromName<LuckySpinRewardType>(kind),
                          "the reward kind '{}' of '{}' is no kind of the shop's or the lucky spin's", kind,
                          currency->Uid);
        }
    }
    // `GetCurrency` throws for a missing id when it is asked for; here the gap shows up as a
    // problem beforehand.
    for (const std::string_view id : {CurrencyDatabase::GoldId, CurrencyDatabase::GemId, CurrencyDatabase::TrophyId,
                                      CurrencyDatabase::XpId, CurrencyDatabase::TicketId})
        check.Require(Assets::Find<CurrencyData>(id), "the game's rules need a currency '{}'", id);
}

} // namespace App
