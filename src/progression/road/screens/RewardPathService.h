#pragma once

#include "app/Prelude.h"
#include "progression/round_end/IRoundEnd.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Progression {

class RewardPathClaims;

/// The trophy road's step at the end of a round: when the trophies differ from what the road has shown, its screen
/// opens by itself and the step ends when it closes.
class RewardPathService : public Object, public Main::IRoundEnd {
public:
    /// The trophies are in the balance by now, whatever the outcome says.
    Task<> Run(MatchOutcome outcome) override;

private:
    Inject<UIFrame> _uiFrame{this};
    Inject<RewardPathClaims> _claims{this};
};

} // namespace Progression
