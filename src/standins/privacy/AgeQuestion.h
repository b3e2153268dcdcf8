#pragma once

#include "ads_privacy/privacy/prompts/IDialogPresenter.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Popup.h"

namespace Standins {

/// Asks the player's age on a keypad, which suggests no answer.
class AgeQuestion : public Component {
public:
    class Presenter : public Object, public VornGames::Framework::VornHalyx::Privacy::IAgeCheckPresenter {
    public:
        Task<int> ShowWithResultAsync() override;
    };

    void Awake() override;

private:
    void AppendDigit(int digit);
    void SetAge(int age);
    void Confirm();

    Ref<Popup> frame;
    Ref<Label> ageText;
    Ref<Node> keypad;
    Ref<Button> deleteButton;
    Ref<Button> confirmButton;

    TaskSource<int> _answer;
    /// Zero while nothing has been entered.
    int _age = 0;

    DESCRIBE(AgeQuestion, (Component), frame, ageText, keypad, deleteButton, confirmButton)
};

} // namespace Standins
