#pragma once

#include "challenges/screens/widgets/ChallengeUnlockCondition.h"
#include "engine/ui/Ui.h"

namespace Challenges::UI {

/// The trophies that a permanent challenge asks for, shown on its locked entry.
class ChallengeTrophyUnlockController : public ChallengeUnlockCondition {
public:
    bool GetConditionMet() const override { return _conditionMet; }
    void SetConditionMet(bool met) override { _conditionMet = met; }

    void SetTrophyValue(float currentCount, float requiredCount);

private:
    Ref<Label> trophyCountText;
    /// Authored art beside the count; the code leaves it as it is.
    OptionalRef<Image> mainRewardImage;

    bool _conditionMet = false;

    DESCRIBE(ChallengeTrophyUnlockController, (ChallengeUnlockCondition), trophyCountText, mainRewardImage)
};

/// The countdown to the start of a timed challenge that has not begun. It is never met: an early challenge opens when
/// its event starts, not by a condition.
class ChallengeEarlyStartController : public ChallengeUnlockCondition {
public:
    bool GetConditionMet() const override { return false; }
    void SetConditionMet(bool) override {}

    Ref<Label> TimerText;

    DESCRIBE(ChallengeEarlyStartController, (ChallengeUnlockCondition), TimerText)
};

} // namespace Challenges::UI
