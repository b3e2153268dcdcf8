#pragma once

#include "app/events/MissionEvents.h"
#include "missions/kinds/DamageTarget.h"
#include "missions/kinds/MessageMission.h"

namespace Missions {

/// Counts the matches won.
class WinGameMission final : public MessageMission<App::MissionEvents::GameCompletedMissionEvent> {
public:
    Owned<MissionBase> CreateNew() const override { return CopyPrototype(*this); }

    DESCRIBE(WinGameMission, ())

private:
    std::optional<float> Count(const App::MissionEvents::GameCompletedMissionEvent& message) const override;
};

/// Counts the opponents smashed by a ball that the player struck last.
class SmashOpponentMission final : public MessageMission<App::MissionEvents::SmashOpponentMissionEvent> {
public:
    Owned<MissionBase> CreateNew() const override { return CopyPrototype(*this); }

    DESCRIBE(SmashOpponentMission, ())

private:
    std::optional<float> Count(const App::MissionEvents::SmashOpponentMissionEvent&) const override { return 1; }
};

/// Counts the damage done to opponents by balls that the player struck last. Its definition's target is a number of
/// opponents' health bars.
class DealDamageOpponentMission final : public MessageMission<App::MissionEvents::DealDamageOpponentMissionEvent> {
public:
    Owned<MissionBase> CreateNew() const override { return CopyPrototype(*this); }

    DESCRIBE(DealDamageOpponentMission, ())

private:
    std::optional<float> Count(const App::MissionEvents::DealDamageOpponentMissionEvent& message) const override {
        return message.DamageInfo.DamagePoints;
    }
    float OverridenTargetValue() const override;

    Inject<Combat::ProgressionSimulator> _progressionSimulator{this};
    Inject<const Combat::StatDatabase> _statDatabase{this};
    Inject<Core::CurrencySave> _currencySave{this};
    Inject<const App::CurrencyDatabase> _currencyDatabase{this};
};

} // namespace Missions
