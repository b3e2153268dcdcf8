#pragma once

#include "challenges/TimedChallengeService.h"
#include "challenges/screens/entries/PermanentChallengeEntryController.h"

namespace Challenges::UI {

/// A permanent entry that a calendar event runs: locked with a countdown to its start, open with the time left, and
/// "Expired" once the event is over.
class TimedChallengeEntryController : public PermanentChallengeEntryController {
public:
    void Setup(const ChallengeData& challenge, std::string saveId) override;
    void SetupCompletedState() override;
    void ActiveStateOnComplete() override;

protected:
    bool CanPlay() const override;
    bool IsEventRunning() const override;

private:
    void UpdateTimer();

    Inject<TimedChallengeService> _timedChallengeService{this};

    Prefab<ChallengeEarlyStartController> earlyStartCondition;

    Ref<TimedChallengeService::EventInfo> _eventInfo;
    bool _earlyTimerAdded = false;

    DESCRIBE(TimedChallengeEntryController, (PermanentChallengeEntryController), earlyStartCondition)
};

} // namespace Challenges::UI
