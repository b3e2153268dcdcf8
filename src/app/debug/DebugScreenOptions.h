#pragma once

#include "app/economy/flow/CurrencyFlowService.h"
#include "app/features/FeatureData.h"
#include "app/feedback/ToastFeedback.h"

namespace App {

/// The debug console's page "Screens": shows the shell's feedback in whatever scene is open, to judge how it looks.
class DebugScreenOptions : public Object, public IInjectionReady {
public:
    void OnReady() override;

private:
    /// Has the bars of the open scene count and flies gold to them, as a reward would.
    void FlyGold();

    Inject<ToastFeedback> _toastFeedback{this};
    Inject<CurrencySave> _currencySave{this};
    Inject<const FeatureDatabase> _featureDatabase{this};
    Owned<CurrencyFlowService> _flows;
};

} // namespace App
