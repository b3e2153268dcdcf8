#pragma once

#include "app/Prelude.h"
#include "core/injection/BindingScope.h"
#include "engine/ui/Ui.h"
#include "events/season_pass/ISeasonPassScreens.h"

namespace Kto::UiFramework {
class UIFrame;
}

namespace Events::SeasonPass::UI {

class SeasonPassScreenButton;

/// The landing's place for the pass's button, right of Play, and the pass's way to its screens while the landing is
/// there: it binds itself for the pass's rules when it wakes and lets go when it goes.
class SeasonPassMenuController : public Component, public ISeasonPassScreens {
public:
    void Awake() override;
    void OnDestroy() override;

    Task<bool> OpenSeasonBegan(std::string eventId) override;
    Task<> WaitUntilPassClosed() override;
    Task<> ShowExpired(std::string eventId) override;
    void ShowEventButton() override;

private:
    Ref<ISeasonPassScreens> AsScreens();

    Inject<UIFrame> _uiFrame{this};
    /// As the screens' answerer, while the landing is there.
    BindingScope _bindings;

    Prefab<SeasonPassScreenButton> buttonTemplate;

    Ref<SeasonPassScreenButton> _button;

    DESCRIBE(SeasonPassMenuController, (Component), buttonTemplate)
};

} // namespace Events::SeasonPass::UI
