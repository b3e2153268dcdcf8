#pragma once

#include "app/Prelude.h"
#include "content/liveops/screens/LiveEventButtonHost.h"
#include "engine/ui/Ui.h"
#include "events/win_streak/IWinStreakPathScreens.h"
#include "events/win_streak/screens/EventButtonController.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Events::WinStreakPath::UI {

/// The landing's place for the win-streak path's buttons, one for each of its events, and the path's way to its
/// screens while the landing is there.
class EventMenuController : public Content::LiveOps::LiveEventButtonHost, public IWinStreakPathScreens {
public:
    void Awake() override;

    Task<> ShowPath(std::string eventId, bool showIntro) override;
    Task<> ShowExpired(std::string eventId) override;
    void ShowEventButton(const std::string& eventId) override;
    void HideEventButton(const std::string& eventId) override;
    Task<> PlayIncrease(const std::string& eventId) override;

private:
    Ref<IWinStreakPathScreens> AsScreens();
    Task<> Increase(std::string eventId);

    Inject<UIFrame> _uiFrame{this};

    Prefab<EventButtonController> buttonTemplate;
    /// The landing's tips make way for the event while its button is there.
    Ref<Node> tipsButton;

    DESCRIBE(EventMenuController, (LiveEventButtonHost), buttonTemplate, tipsButton)
};

} // namespace Events::WinStreakPath::UI
