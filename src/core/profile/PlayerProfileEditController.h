#pragma once

#include "core/profile/PlayerProfileSave.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"

namespace Core {

/// Lets the player change the nickname. Editing starts with the old name selected, so that typing replaces it, and a
/// count of its characters shows how near it is to the field's limit, in another colour once it is there. It has to
/// be injected before its first frame.
class PlayerProfileEditController : public Component {
public:
    void Start() override;
    void OnDisable() override { EndEdit(); }

private:
    void StartEdit();
    void OnEndEdit();
    void EndEdit() const { ShowEditing(false); }
    void ShowEditing(bool isEditing) const;
    void ShowLength() const;

    Inject<PlayerProfileSave> _playerProfileSave{this};
    Ref<Label> _playerNameText;
    Ref<TextInput> _playerNameInput;
    Ref<Button> _editNameButton;
    OptionalRef<Button> _confirmEditButton;
    OptionalRef<Label> _lengthText;
    Color _limitColor{1, 0.45f, 0.4f, 1};
    /// The count's own colour, below the limit.
    Color _lengthColor;

    DESCRIBE(PlayerProfileEditController, (Component), _playerNameText, _playerNameInput, _editNameButton,
             _confirmEditButton, _lengthText, _limitColor)
};

} // namespace Core
