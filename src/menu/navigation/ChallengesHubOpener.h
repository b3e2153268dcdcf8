#pragma once

#include "app/Prelude.h"
#include "app/features/IChallengesTab.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Main {

/// Leads from the road to the challenges tab, closing what stands over it.
class ChallengesHubOpener : public Object, public App::IChallengesTab {
public:
    void Open() override;

private:
    Inject<UIFrame> _uiFrame{this};
};

} // namespace Main
