#pragma once

#include "core/profile/PlayerProfileSave.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"

namespace Core {

/// Lets the player change the nickname. It has to be injected before its first frame.
class PlayerProfileEditController : public Component {
public:
    void Start() override;
    void OnDisable() override { EndEdit(); }

private:
    void StartEdit();
    void OnEndEdit();
    void EndEdit() const { ShowEditing(false); }
    void ShowEditing(bool isEditing) const;

    Inject<PlayerProfileSave> _playerProfileSave{this};
    Ref<Label> _playerNameText;
    Ref<TextInput> _playerNameInput;
    Ref<Button> _editNameButton;
    OptionalRef<Button> _confirmEditButton;

    DESCRIBE(PlayerProfileEditController, (Component), _playerNameText, _playerNameInput, _editNameButton,
             _confirmEditButton)
};

} // namespace Core
