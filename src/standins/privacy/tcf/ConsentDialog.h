#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Popup.h"
#include "engine/ui/controls/Toggle.h"

#include <set>

namespace Standins {

/// Marks a toggle of the consent dialog with the TCF purposes that it stands for.
class PurposeChoice : public Component {
public:
    std::vector<int> purposes;

    Toggle& GetToggle() const { return *GetNode().GetComponent<Toggle>(); }

    DESCRIBE(PurposeChoice, (Component), purposes)
};

/// Asks what the player's data may be used for. Refusing is as easy as accepting, and nothing is ticked for them.
class ConsentDialog : public Component {
public:
    /// The purposes consented to. The dialog then leaves by itself.
    Event<const std::set<int>&> OnChosen;

    void SetChoices(const std::set<int>& purposes);

    void Awake() override;

private:
    void ChooseAll(bool isAccepted);
    void Save();

    Ref<Popup> frame;
    Ref<Button> acceptButton;
    Ref<Button> refuseButton;
    Ref<Button> saveButton;
    std::vector<Ref<PurposeChoice>> _choices;

    DESCRIBE(ConsentDialog, (Component), frame, acceptButton, refuseButton, saveButton)
};

} // namespace Standins
