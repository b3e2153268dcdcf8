#pragma once

#include "app/Prelude.h"

namespace Challenges::UI {

/// Something that an entry waits for before it opens, shown under its locked look. An entry makes one of each kind
/// the first time it needs it and keeps it for good, also when it shows another challenge later.
class ChallengeUnlockCondition : public Component {
public:
    virtual bool GetConditionMet() const = 0;
    virtual void SetConditionMet(bool met) = 0;

    DESCRIBE(ChallengeUnlockCondition, (Component))
};

} // namespace Challenges::UI
