#pragma once

#include "app/Prelude.h"
#include "app/ui_framework/screens/UIFrame.h"
#include "engine/ui/Ui.h"

namespace Main {

/// Asks the player to tell us what they think; its button opens the survey in the browser.
class SurveyScreen : public UIScreen {
protected:
    void OnCreated() override;

private:
    std::string url;
    Ref<Button> submitButton;
    Ref<Button> closeButton;

    DESCRIBE(SurveyScreen, (UIScreen), url, submitButton, closeButton)
};

/// A button that opens the survey.
class SurveyButtonController : public Component {
public:
    void Awake() override;

private:
    Inject<UIFrame> _uiFrame{this};
    Ref<Button> button;

    DESCRIBE(SurveyButtonController, (Component), button)
};

} // namespace Main
