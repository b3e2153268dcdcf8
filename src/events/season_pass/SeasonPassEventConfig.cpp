/*
 * Turns a calendar event's JSON into a season and registers it with the season pass service. Take
 * gathers the databases into a catalogue, ParseConfig reads the levels, and ReadReward reads each
 * side of a level with FindRewardFault as its judge. Faults weigh differently: a reward that
 * cannot be granted empties one side of its level, while a malformed level or list throws and
 * keeps the whole season off. CheckContent looks over the same JSON separately, with tighter
 * limits, and builds nothing.
 */
#include "events/season_pass/SeasonPassEventConfig.h"

#include "app/configs/RewardCurrency.h"
#include "combat/gear/GearData.h"
#include "content/liveops/EventContentCheck.h"
#include "content/liveops/LiveEventRules.h"
#include "events/season_pass/SeasonPassService.h"
#include "rewards/chests/ChestData.h"
#include "rewards/customization/CosmeticData.h"
#include "shop/catalogue/ProductParser.h"

namespace Events::SeasonPass {
namespace {

using Content::LiveOps::ActivationType;
using Shop::RewardType;

/// Far more than a season could be played through: a longer one is no season the game was sent on purpose.
constexpr std::size_t MaxLevels = 1000;

/// Why the reward cannot be granted as written; empty when it can.
std::string FindRewardFault(const Shop::Reward& reward, const SeasonPassRewardCatalogue& catalogue) {
    // Each case asks only whether the id exists. A kind without a case goes straight on to the
    // amount, which is its only test.
    switch (reward.rewardType) {
    case RewardType::Currency:
        if (!FindRewardCurrency(reward.rewardType, reward.id))
            return fmt::format("no currency is called '{}'", reward.id);
        break;
    case RewardType::Gear:
        if (!catalogue.gear.FindGear(reward.id))
            return fmt::format("no gear is called '{}'", reward.id);
        break;
    case RewardType::Chest:
        if (!catalogue.chests.TryGetChestData(reward.id))
            return fmt::format("no chest is called '{}'", reward.id);
        break;
    case RewardType::Costume:
    case RewardType::CostumeFragment:
        if (!catalogue.cosmetics.GetCostume(reward.id))
            return fmt::format("no costume is called '{}'", reward.id);
        break;
    case RewardType::Trail:
        if (!catalogue.cosmetics.GetTrail(reward.id))
            return fmt::format("no trail is called '{}'", reward.id);
        break;
    case RewardType::SmashFX:
        if (!catalogue.cosmetics.GetSmashFX(reward.id))
            return fmt::format("no smash effect is called '{}'", reward.id);
        break;
    default: break;
    }
    // A cosmetic is one, whatever the amount says.
    if (reward.rewardType == RewardType::Costume || reward.rewardType == RewardType::Trail ||
        reward.rewardType == RewardType::SmashFX)
        return "";
    // The amount must lie from 1 up to the limit, both included; currencies have a limit of their
    // own.
    const auto limit =
        static_cast<int>(reward.rewardType == RewardType::Currency ? Shop::ProductParser::MaxCurrencyAmount
                                                                   : Shop::ProductParser::MaxItemAmount);
    if (reward.amount <= 0 || reward.amount > limit)
        return fmt::format("{} is no amount to grant", reward.amount);
    return "";
}

/// One side of a level; a reward that cannot be granted leaves that side empty, with a log line.
Shop::Reward ReadReward(const Json& row, const char* side, std::size_t level,
                        const SeasonPassRewardCatalogue& catalogue, std::string_view eventId) {
    // Logs the fault and hands back an empty reward, so that a single `return fail(...)` does both
    // and the level itself is kept.
    const auto fail = [&](const std::string& fault) {
        Log::Warning("The season pass '{}' leaves out the {} of level {}: {}", eventId, side, level, fault);
        return Shop::Reward{};
    };
    const auto field = row.find(side);
    // A side that is absent or null is a normal empty side and gets no log line.
    if (field == row.end() || field->is_null())
        return {};
    if (!field->is_object())
        return fail("it is not an object");
    const Json& reward = *field;
    // Kept as JSON until their types are tested. Converting a wrong type directly would throw, and
    // Take would then turn off the whole season for one bad reward.
    const Json type = reward.value("rewardType", Json{0});
    const Json id = reward.value("id", Json{""});
    const Json amount = reward.value("amount", Json{0});
    if (!type.is_number_integer())
        return fail(fmt::format("its reward type {} is not a number", type.dump()));
    const auto number = type.get<std::int64_t>();
    // Tested at 64 bits before the cast to the enum. Currency is taken as the last kind, so a kind
    // added after it would be refused here until this bound moves.
    if (number < 0 || number > static_cast<std::int64_t>(RewardType::Currency))
        return fail(fmt::format("there is no reward type {}", number));
    if (!id.is_string() && !id.is_null())
        return fail("its id is not a text");
    if (!amount.is_number_integer())
        return fail("its amount is not a whole number");
    // The amount is clamped before it is narrowed, since a bare cast could wrap a huge number into
    // a believable one: 4294967297 would become 1, but here it becomes INT32_MAX. Anything below
    // zero becomes -1. A null id is read as an empty text.
    Shop::Reward parsed{.rewardType = static_cast<RewardType>(number),
                        .id = id.is_string() ? id.get<std::string>() : "",
                        .amount =
                            static_cast<int>(std::clamp<std::int64_t>(amount.get<std::int64_t>(), -1, INT32_MAX))};
    // Kind 0 leaves the side empty without a log line, but only once the id and the amount have
    // passed their type tests.
    if (parsed.rewardType == RewardType::None)
        return {};
    // Older seasons name a currency by a kind of its own (1 for gold); from here on every currency is its row.
    if (const CurrencyData* currency = FindRewardCurrency(parsed.rewardType, parsed.id))
        parsed = {.rewardType = RewardType::Currency, .id = currency->Uid, .amount = parsed.amount};
    // Judged after the rewrite above, so that an older currency kind meets the same id test and
    // the same limit as one written as a currency row.
    if (const std::string fault = FindRewardFault(parsed, catalogue); !fault.empty())
        return fail(fault);
    return parsed;
}

} // namespace

SeasonPassEventConfig::Config SeasonPassEventConfig::ParseConfig(const Json& content,
                                                                 const SeasonPassRewardCatalogue& catalogue,
                                                                 std::string_view eventId) {
    const Json parsed = ReadContent(content);
    if (!parsed.is_object())
        throw DataError{"its config is not an object"};
    const auto levels = parsed.find("seasonPassData");
    if (levels == parsed.end() || !levels->is_array())
        throw DataError{"its seasonPassData is not a list"};
    if (levels->empty())
        throw DataError{"it has no levels"};
    if (levels->size() > MaxLevels)
        throw DataError{fmt::format("it has {} levels, more than {}", levels->size(), MaxLevels)};
    Config config;
    for (std::size_t index = 0; index < levels->size(); ++index) {
        const Json& row = (*levels)[index];
        // Counted from 1, as the levels are numbered in the log and error messages.
        const std::size_t level = index + 1;
        if (!row.is_object())
            throw DataError{fmt::format("its level {} is not an object", level)};
        const Json requirement = row.value("currencyRequirement", Json{0});
        // The cap shrinks as the list grows, so that all requirements together still fit an int in
        // GetMaxCurrency: with 30 levels each may ask for at most 71582788, and 30 of those make
        // 2147483640, just under INT32_MAX.
        if (!requirement.is_number_integer() || requirement.get<std::int64_t>() < 0 ||
            requirement.get<std::int64_t>() > INT32_MAX / static_cast<std::int64_t>(levels->size()))
            throw DataError{fmt::format("its level {} needs {} points", level, requirement.dump())};
        // Pushed even when both rewards come back empty: dropping the level would shift the
        // numbers of those after it.
        config.seasonPassData.push_back({
            .currencyRequirement = requirement.get<int>(),
            .reward = ReadReward(row, "reward", level, catalogue, eventId),
            .premiumReward = ReadReward(row, "premiumReward", level, catalogue, eventId),
        });
    }
    return config;
}

void SeasonPassEventConfig::Take(const Content::LiveOps::EventData& calendarEvent, ActivationType activation) const {
    constexpr std::string_view What = "season pass";
    if (!seasonPassDatabase)
        return StayOff(What, calendarEvent, "its event config names no season pass database");
    const SeasonPassRewardCatalogue catalogue{Assets::Get<Combat::GearDatabase>(),
                                              Assets::Get<Rewards::ChestDatabase>(),
                                              Assets::Get<CustomizationSystem::CustomizationDatabase>()};
    Config config;
    try {
        // Parsed before the service is asked for, so a season that cannot be read neither makes a
        // service nor touches one that is already running.
        config = ParseConfig(calendarEvent.config, catalogue, calendarEvent.id);
    } catch (const std::exception& error) {
        // The messages thrown by ParseConfig open with "its" or "it" because they are passed on
        // here as the reason why this event stays off.
        StayOff(What, calendarEvent, error.what());
        // An ended season that cannot be read has nothing to finish: it is not handed over again.
        if (activation == ActivationType::Expired)
            EraseSnapshot(calendarEvent);
        return;
    }
    const Ref<SeasonPassService> service =
        GetOrMakeService<SeasonPassService>(_service, {}, [](BindingScope& run, const Ref<SeasonPassService>& made) {
            run.Bind<Missions::IMissionSeason>(made);
        });
    // Set up only when the service does not hold this database yet, so that a further season joins
    // it without a second setup. It comes before RegisterEvent, which needs a service that is
    // ready.
    if (service->GetDatabase() != seasonPassDatabase)
        service->Initialize(seasonPassDatabase);
    // The event record is copied and the parsed levels are moved in, so the registered season owns
    // its content and `config` must not be used afterwards.
    service->RegisterEvent({.EventData = calendarEvent, .Config = std::move(config), .Database = seasonPassDatabase},
                           activation);
}

void SeasonPassEventConfig::CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const {
    using Content::LiveOps::LiveEventLimits;
    // The shipped seasons have 30 levels, each asking for at most 100 points.
    constexpr std::size_t MaxSeasonLevels = 100;
    // Together with the level limit this stays well inside what ParseConfig takes: 100 levels of
    // 100,000 points make 10,000,000, and for 100 levels its cap is 21,474,836 each.
    constexpr std::int64_t MaxRequirement = 100'000;
    // The calendar names a reward's kind by its number; a currency by its row is the last kind.
    constexpr auto LastRewardType = static_cast<std::int64_t>(Shop::RewardType::Currency);
    const Json::array_t* levels = check.List(content, "", "seasonPassData", MaxSeasonLevels);
    if (!levels || !check.AllObjects(*levels, "seasonPassData"))
        return;
    for (std::size_t level = 0; level < levels->size(); ++level) {
        const Json& row = (*levels)[level];
        // The index in the path counts from 0, whereas ParseConfig numbers the same levels from 1.
        const std::string path = check.Join("seasonPassData", level);
        check.Integer(row, path, "currencyRequirement", 0, MaxRequirement);
        for (const char* side : {"reward", "premiumReward"}) {
            const Json* reward = check.Object(row, path, side);
            // A side without an object skips only itself; the other side and the later levels are
            // still checked.
            if (!reward)
                continue;
            const std::string rewardPath = check.Join(path, side);
            // No catalogue is asked here, so an id that names nothing is not noticed until
            // ParseConfig leaves that reward out.
            check.Integer(*reward, rewardPath, "rewardType", 0, LastRewardType);
            check.Text(*reward, rewardPath, "id", LiveEventLimits::MaxIdLength);
            // Starts at 0 because an empty kind or a cosmetic needs no amount; for other kinds
            // ParseConfig still refuses 0.
            check.Integer(*reward, rewardPath, "amount", 0, LiveEventLimits::MaxAmount);
        }
    }
}

} // namespace Events::SeasonPass
