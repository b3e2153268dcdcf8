#pragma once

#include "app/events/MissionEvents.h"
#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"
#include "missions/MissionCapabilities.h"
#include "missions/kinds/MessageMission.h"

namespace Missions {

/// A mission about a feature of the menu, handed out only once the trophy road has unlocked that feature.
template <class Message>
class FeatureMission : public MessageMission<Message>, public IAvailable {
public:
    bool IsAvailable() const override { return _roadUnlocks->IsFeatureUnlocked(GetFeature(*_featureDatabase)); }

protected:
    virtual const App::FeatureData* GetFeature(const App::FeatureDatabase& features) const = 0;

private:
    std::optional<float> Count(const Message&) const override { return 1; }

    Inject<const App::FeatureDatabase> _featureDatabase{this};
    Inject<App::IRoadUnlocks> _roadUnlocks{this};
};

/// Counts the challenge matches played, won or lost.
class PlayChallengeGameMission final : public FeatureMission<App::MissionEvents::ChallengeGamePlayed> {
public:
    Owned<MissionBase> CreateNew() const override { return CopyPrototype(*this); }

    DESCRIBE(PlayChallengeGameMission, ())

private:
    const App::FeatureData* GetFeature(const App::FeatureDatabase& features) const override;
};

/// Counts the challenge matches won.
class WinChallengeGameMission final : public FeatureMission<App::MissionEvents::ChallengeGameWon> {
public:
    Owned<MissionBase> CreateNew() const override { return CopyPrototype(*this); }

    DESCRIBE(WinChallengeGameMission, ())

private:
    const App::FeatureData* GetFeature(const App::FeatureDatabase& features) const override;
};

/// Counts the spins of the lucky spin, which the shop holds.
class SpinLuckySpinMission final : public FeatureMission<App::MissionEvents::LuckySpinSpinned> {
public:
    Owned<MissionBase> CreateNew() const override { return CopyPrototype(*this); }

    DESCRIBE(SpinLuckySpinMission, ())

private:
    const App::FeatureData* GetFeature(const App::FeatureDatabase& features) const override;
};

/// Listens to nothing and never moves: with a target of nothing, a mission that is done as soon as it is handed out.
class DummyMission final : public MissionBase {
public:
    Owned<MissionBase> CreateNew() const override { return CopyPrototype(*this); }

    DESCRIBE(DummyMission, ())

private:
    void OnInit() override {}
    void OnClear() override {}
};

} // namespace Missions
