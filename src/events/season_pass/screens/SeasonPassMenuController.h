#pragma once

#include "app/Prelude.h"
#include "content/liveops/screens/LiveEventButtonHost.h"
#include "engine/ui/Ui.h"
#include "events/season_pass/ISeasonPassScreens.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Events::SeasonPass::UI {

class SeasonPassScreenButton;

/// The landing's place for the pass's button, right of Play, and the pass's way to its screens while the landing is
/// there.
class SeasonPassMenuController : public Content::LiveOps::LiveEventButtonHost, public ISeasonPassScreens {
public:
    void Awake() override;

    Task<bool> OpenSeasonBegan(std::string eventId) override;
    Task<> WaitUntilPassClosed() override;
    Task<> ShowExpired(std::string eventId) override;
    void ShowEventButton() override;

private:
    Ref<ISeasonPassScreens> AsScreens();

    Inject<UIFrame> _uiFrame{this};

    Prefab<SeasonPassScreenButton> buttonTemplate;

    DESCRIBE(SeasonPassMenuController, (LiveEventButtonHost), buttonTemplate)
};

} // namespace Events::SeasonPass::UI
