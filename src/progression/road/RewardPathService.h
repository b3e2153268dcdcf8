#pragma once

#include "app/Prelude.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Progression {

class RewardPathClaims;

/// The trophy road's step at the end of a round: when the trophies differ from what the road has shown, its screen
/// opens by itself and the step ends when it closes.
class RewardPathService : public Object {
public:
    Task<> Run();

private:
    Inject<UIFrame> _uiFrame{this};
    Inject<RewardPathClaims> _claims{this};
};

} // namespace Progression
