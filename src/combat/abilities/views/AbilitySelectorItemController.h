/*
 * Declares a list entry for an ability, whose owner calls Init once the labels and button are
 * bound, then sets the texts and the state, and listens to OnSelect.
 */
#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"

namespace Combat {

/// One entry in a list of abilities to choose from.
class AbilitySelectorItemController final : public Component {
public:
    enum class State { Active, Selected, Locked };

    // Raised without a look at CurrentState, so a listener that treats locked entries differently
    // has to check it.
    Event<> OnSelect;
    State CurrentState = State::Active;

    // Has to run before SetUnlockRequirement, which formats the text that is kept here. It can be
    // called again on a reused entry.
    void Init();
    // Hides the nodes of all three groups but leaves CurrentState as it was.
    void ClearState();
    void SetState(State state);

    void SetTitle(std::string_view title) { _titleText->SetText(title); }
    void SetDescription(std::string_view description) { _descriptionText->SetText(description); }
    void SetUnlockRequirement(int trophyCount);

private:
    using Group = std::vector<Ref<Node>>;

    const Group& GetGroup(State state) const;

    Ref<Button> _selectButton;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Image> _abilityIcon;
    // A node may belong to several groups, since all are switched off before the chosen one is
    // switched on.
    Group _availableGroup;
    Group _selectedGroup;
    Group _lockedGroup;
    Ref<Label> _unlockRequirementText;
    Ref<Node> _newStickerGroup;

    /// The requirement's text as it was authored, with "{0}" for the trophies.
    std::string _unlockRequirementLabel;

    DESCRIBE(AbilitySelectorItemController, (Component), _selectButton, _titleText, _descriptionText, _abilityIcon,
             _availableGroup, _selectedGroup, _lockedGroup, _unlockRequirementText, _newStickerGroup)
};

} // namespace Combat
