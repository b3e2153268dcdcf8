#pragma once

#include "app/Prelude.h"
#include "core/injection/BindingScope.h"
#include "engine/ui/Ui.h"
#include "events/win_streak/IWinStreakPathScreens.h"
#include "events/win_streak/screens/EventButtonController.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Events::WinStreakPath::UI {

/// The landing's place for the buttons of live events, and the win-streak path's way to its screens while the landing
/// is there: it binds itself for the path's rules when it wakes and lets go when it goes. It keeps one button per
/// event for the visit, so that a button that was hidden stays away until the menu is entered again.
class EventMenuController : public Component, public IWinStreakPathScreens {
public:
    void Awake() override;
    void OnDestroy() override;

    Task<> ShowPath(std::string eventId, bool showIntro) override;
    Task<> ShowExpired(std::string eventId) override;
    void ShowEventButton(const std::string& eventId) override;
    void HideEventButton(const std::string& eventId) override;
    Task<> PlayIncrease(const std::string& eventId) override;

private:
    Ref<IWinStreakPathScreens> AsScreens();
    Task<> Increase(std::string eventId);

    Inject<UIFrame> _uiFrame{this};
    /// As the screens' answerer, while the landing is there.
    BindingScope _bindings;

    Prefab<EventButtonController> buttonTemplate;
    /// The landing's tips make way for the event while its button is there.
    Ref<Node> tipsButton;

    /// A hidden button keeps its entry, gone.
    std::map<std::string, Ref<EventButtonController>, std::less<>> _buttons;

    DESCRIBE(EventMenuController, (Component), buttonTemplate, tipsButton)
};

} // namespace Events::WinStreakPath::UI
