/*
 * Builds an age from key presses and completes the presenter's task with it on confirmation. Each
 * change goes through SetAge, which keeps the text and the confirm button in step with the number.
 */
#include "standins/privacy/AgeQuestion.h"

#include "standins/SystemLayer.h"

namespace Standins {

Task<int> AgeQuestion::Presenter::ShowWithResultAsync() {
    return OpenOnSystemLayer<AgeQuestion>("privacy/AgeQuestion")->_answer.GetTask();
}

void AgeQuestion::Awake() {
    for (int digit = 0; digit <= 9; ++digit) {
        const Ref<Button> key = keypad->Find(fmt::format("key{}", digit))->GetComponent<Button>();
        key->OnClick.Subscribe(this, [this, digit] { AppendDigit(digit); });
    }
    deleteButton->OnClick.Subscribe(this, [this] { SetAge(_age / 10); });
    confirmButton->OnClick.Subscribe(this, &AgeQuestion::Confirm);
    SetAge(0);
}

void AgeQuestion::AppendDigit(int digit) {
    constexpr int Oldest = 120;
    // A digit that would pass the limit is ignored: 12 and then 0 gives 120, but 12 and then 5
    // stays 12.
    if (const int age = _age * 10 + digit; age <= Oldest)
        SetAge(age);
}

void AgeQuestion::SetAge(int age) {
    _age = age;
    ageText->SetText(age > 0 ? std::to_string(age) : "?");
    confirmButton->interactable = age > 0;
}

void AgeQuestion::Confirm() {
    Dismiss(frame).Forget();
    _answer.Complete(_age);
}

} // namespace Standins
