/*
 * Turns toggles into a set of purposes and back. Awake must have collected the toggles before
 * SetChoices can affect them. Accepting or refusing everything sets them all and then takes the
 * same path as Save.
 */
#include "standins/privacy/tcf/ConsentDialog.h"

#include "standins/SystemLayer.h"

namespace Standins {

void ConsentDialog::Awake() {
    _choices = GetNode().GetComponentsInChildren<PurposeChoice>();
    acceptButton->OnClick.Subscribe(this, [this] { ChooseAll(true); });
    refuseButton->OnClick.Subscribe(this, [this] { ChooseAll(false); });
    saveButton->OnClick.Subscribe(this, &ConsentDialog::Save);
}

void ConsentDialog::SetChoices(const std::set<int>& purposes) {
    // A toggle is on only if all its purposes are consented to: one for 2 and 7 stays off when the
    // set holds 2 alone.
    for (const Ref<PurposeChoice>& choice : _choices)
        choice->GetToggle().SetOn(
            std::ranges::all_of(choice->purposes, [&](int each) { return purposes.contains(each); }));
}

void ConsentDialog::ChooseAll(bool isAccepted) {
    for (const Ref<PurposeChoice>& choice : _choices)
        choice->GetToggle().SetOn(isAccepted);
    Save();
}

void ConsentDialog::Save() {
    std::set<int> purposes;
    for (const Ref<PurposeChoice>& choice : _choices) {
        if (choice->GetToggle().IsOn())
            purposes.insert(choice->purposes.begin(), choice->purposes.end());
    }
    Dismiss(frame).Forget();
    OnChosen.Raise(purposes);
}

} // namespace Standins
