#pragma once

#include "app/Prelude.h"
#include "app/shell/state/MatchOutcome.h"

namespace Main {

/// One step of what follows a match back in the menu, such as the trophy road's progress. The sequence waits for it
/// to end before it starts the next. Each step is handed the match's outcome; its rewards are granted by then.
class IRoundEnd {
public:
    virtual ~IRoundEnd() = default;

    virtual Task<> Run(MatchOutcome outcome) = 0;
};

} // namespace Main
