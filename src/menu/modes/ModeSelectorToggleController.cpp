/*
 * Fills the labels and icons of one mode's entry in all its looks at once, so that a change of
 * state only has to switch groups of nodes.
 */
#include "menu/modes/ModeSelectorToggleController.h"

namespace Main {

void ModeSelectorToggleController::SetName(std::string_view text) const {
    for (const Ref<Label>& title : titleTexts)
        title->SetText(text);
}

void ModeSelectorToggleController::SetDescription(std::string_view text) const {
    for (const Ref<Label>& description : descriptionTexts)
        description->SetText(text);
}

void ModeSelectorToggleController::SetIcon(const Sprite* icon) const {
    for (const Ref<Image>& image : icons)
        image->SetSprite(icon);
}

void ModeSelectorToggleController::SetTrophyCount(int trophies) {
    // The first call keeps the authored text as the format, since `SetText` overwrites it: "{0}"
    // becomes "150", and a later call with 200 still finds its placeholder.
    if (_trophyCountLabel.empty())
        _trophyCountLabel = trophyCountText->GetText();
    trophyCountText->SetText(fmt::format(fmt::runtime(_trophyCountLabel), trophies));
}

void ModeSelectorToggleController::SetState(State state) const {
    // Everything is hidden before one group is shown, so a node that belongs to two groups ends up
    // visible when either is chosen.
    for (const auto* group : {&availableGroup, &selectedGroup, &lockedGroup}) {
        for (const Ref<Node>& node : *group)
            node->SetActive(false);
    }
    const auto show = [](const std::vector<Ref<Node>>& group) {
        for (const Ref<Node>& node : group)
            node->SetActive(true);
    };
    switch (state) {
    case State::Locked: show(lockedGroup); break;
    case State::Selected: show(selectedGroup); break;
    case State::Available: show(availableGroup); break;
    default: throw std::out_of_range{"state"};
    }
    button->interactable = state == State::Available;
}

} // namespace Main
