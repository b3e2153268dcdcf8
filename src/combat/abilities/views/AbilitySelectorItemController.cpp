/*
 * Runs one selectable ability entry: a click is passed on as OnSelect, and each state shows its
 * own group of nodes while the others are hidden.
 */
#include "combat/abilities/views/AbilitySelectorItemController.h"

namespace Combat {

void AbilitySelectorItemController::Init() {
    // The authored text is kept only once, because SetUnlockRequirement overwrites the label and a
    // second Init would then read a number where "{0}" was.
    if (_unlockRequirementLabel.empty())
        _unlockRequirementLabel = _unlockRequirementText->GetText();
    // Dropping the old handler first keeps a repeated Init from raising OnSelect twice per click.
    _selectButton->OnClick.Unsubscribe(this);
    _selectButton->OnClick.Subscribe(this, [this] { OnSelect.Raise(); });
    ClearState();
}

void AbilitySelectorItemController::ClearState() {
    for (const Group* group : {&_availableGroup, &_selectedGroup, &_lockedGroup}) {
        for (const Ref<Node>& node : *group)
            node->SetActive(false);
    }
}

void AbilitySelectorItemController::SetState(State state) {
    ClearState();
    for (const Ref<Node>& node : GetGroup(state))
        node->SetActive(true);
    CurrentState = state;
}

void AbilitySelectorItemController::SetUnlockRequirement(int trophyCount) {
    _unlockRequirementText->SetText(fmt::format(fmt::runtime(_unlockRequirementLabel), trophyCount));
}

const AbilitySelectorItemController::Group& AbilitySelectorItemController::GetGroup(State state) const {
    switch (state) {
    case State::Active: return _availableGroup;
    case State::Selected: return _selectedGroup;
    case State::Locked: return _lockedGroup;
    }
    // Reached only by a value outside the enum, such as one from a bad cast.
    throw std::out_of_range{"state"};
}

} // namespace Combat
