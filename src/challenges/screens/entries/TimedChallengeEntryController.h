#pragma once

#include "challenges/screens/entries/PermanentChallengeEntryController.h"

namespace Challenges {
class TimedChallengeService;
struct EventInfo;
} // namespace Challenges

namespace Challenges::UI {

/// A permanent entry that a calendar event runs: locked with a countdown to its start, open with the time left, and
/// "Expired" once the event is over.
class TimedChallengeEntryController : public PermanentChallengeEntryController {
public:
    void Setup(ChallengeData& challenge, std::string saveId) override;
    void SetupCompletedState() override;
    void ActiveStateOnComplete() override;

private:
    void UpdateTimer();

    Inject<TimedChallengeService> _timedChallengeService{this};
    EventInfo* _eventInfo = nullptr;
    bool _earlyTimerAdded = false;

    DESCRIBE(TimedChallengeEntryController, (PermanentChallengeEntryController))
};

} // namespace Challenges::UI
