#pragma once

#include "content/liveops/EventConfig.h"
#include "core/injection/BindingScope.h"
#include "events/season_pass/SeasonPassData.h"

// clang-format off
namespace Combat { struct GearDatabase; }
namespace CustomizationSystem { struct CustomizationDatabase; }
namespace Content::LiveOps { class ILiveOpsService; }
namespace Rewards { struct ChestDatabase; }
namespace VornGames::Framework { class IVornFrameworkGateway; }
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
class SeasonPassEventConfig : public Content::LiveOps::EventConfig {
public:
    using Config = SeasonPassConfig;

    const SeasonPassDatabase* seasonPassDatabase = nullptr;

    /// An event announced early waits for its start. One whose content cannot be played stays off with a log line.
    void Initialize(const Content::LiveOps::EventData& calendarEvent,
                    Content::LiveOps::ActivationType activation) const override;
    void CheckContent(const Content::LiveOps::EventContentCheck& check, const Json& content) const override;

    /// Reads a season's content, an object or the text of one. A reward that cannot be granted as written (a type
    /// that does not exist, an item that nothing is called, no amount) is left out of its level with a log line.
    /// Throws `DataError` for content that cannot be played at all: not that shape, no levels or thousands, or a
    /// level whose requirement is negative.
    static Config ParseConfig(const Json& content, const SeasonPassRewardCatalogue& catalogue,
                              std::string_view eventId);

    DESCRIBE(SeasonPassEventConfig, (EventConfig), seasonPassDatabase)

private:
    /// Made with the first season of a run and bound until the framework restarts; the row keeps it alive.
    Ref<SeasonPassService> GetOrCreateService() const;

    /// The service, while a run has made it.
    mutable BindingScope _run;
    mutable Inject<SeasonPassService> _service{this, WhileBound};
    mutable Inject<Content::LiveOps::ILiveOpsService> _liveOps{this, WhileBound};
    mutable Inject<VornGames::Framework::IVornFrameworkGateway> _gateway{this, WhileBound};
};

} // namespace Events::SeasonPass
