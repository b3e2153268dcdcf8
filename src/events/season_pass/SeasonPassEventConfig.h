#pragma once

#include "content/liveops/LiveEventConfig.h"
#include "events/season_pass/SeasonPassData.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Rewards { struct ChestDatabase; }
// clang-format on

namespace Events::SeasonPass {

class SeasonPassService;

/// One season as it was registered: its calendar record and its parsed content, kept apart for each event so that an
/// ended season and the running one never share their levels.
struct SeasonPassEvent {
    Content::LiveOps::EventData EventData;
    SeasonPassConfig Config;
    const SeasonPassDatabase* Database = nullptr;

    const std::string& EventId() const { return EventData.id; }
    std::int64_t EndDateSec() const { return EventData.endDateSec; }
};

/// What the game knows to grant, which a season's rewards are checked against.
struct SeasonPassRewardCatalogue {
    const Combat::GearDatabase& gear;
    const Rewards::ChestDatabase& chests;
    const CustomizationSystem::CustomizationDatabase& cosmetics;
};

/// The season pass's side of its live events. A calendar event's `config` holds the season's levels:
///
///     { "seasonPassData": [ { "currencyRequirement": 100, "reward": { "rewardType": 1, "id": "", "amount": 200 },
///                             "premiumReward": { "rewardType": 4, "id": "chest_wood", "amount": 1 } }, ... ] }
///
/// with the reward types of the shop by number (1 gold, 2 gems, 3 gear, 4 chest, 5 costume, 6 costume fragment,
/// 7 trail, 8 smash effect, 9 tickets; 0 for none).
class SeasonPassEventConfig : public Content::LiveOps::LiveEventConfig {
public:
    using Config = SeasonPassConfig;

    const SeasonPassDatabase* seasonPassDatabase = nullptr;

    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    /// Reads a season's content, an object or the text of one. A reward that cannot be granted as written (a type
    /// that does not exist, an item that nothing is called, no amount) is left out of its level with a log line.
    /// Throws `DataError` for content that cannot be played at all: not that shape, no levels or thousands, or a
    /// level whose requirement is negative.
    static Config ParseConfig(const Json& content, const SeasonPassRewardCatalogue& catalogue,
                              std::string_view eventId);

    DESCRIBE(SeasonPassEventConfig, (LiveEventConfig), seasonPassDatabase)

private:
    /// A season whose content cannot be played stays off with a log line.
    void Take(const Content::LiveOps::EventData& calendarEvent,
              Content::LiveOps::ActivationType activation) const override;

    /// Made with the first season of a run, and bound as the missions' season too.
    mutable Inject<SeasonPassService> _service{this, WhileBound};
};

} // namespace Events::SeasonPass
