/*
 * Copies the typed text into the name label as it changes, and saves the label's text when editing
 * ends. `ShowEditing` switches between the edit button and the optional confirm button and count.
 * Being disabled leaves the editing state without saving.
 */
#include "core/profile/PlayerProfileEditController.h"

namespace Core {

void PlayerProfileEditController::Start() {
    _editNameButton->OnClick.Subscribe(this, &PlayerProfileEditController::StartEdit);
    _playerNameInput->OnValueChanged.Subscribe(_playerNameText.Get(), &Label::SetText);
    _playerNameInput->OnValueChanged.Subscribe(this, [this] { ShowLength(); });
    _playerNameInput->OnEndEdit.Subscribe(this, &PlayerProfileEditController::OnEndEdit);
    // Read before `EndEdit` below, because its `ShowLength` already overwrites the colour.
    if (_lengthText)
        _lengthColor = _lengthText->color;
    if (_confirmEditButton)
        _confirmEditButton->OnClick.Subscribe(this, &PlayerProfileEditController::OnEndEdit);

    const std::string nickname = _playerProfileSave->GetPlayerProfile().Nickname;
    _playerNameText->SetText(nickname);
    _playerNameInput->SetText(nickname);
    EndEdit();
}

void PlayerProfileEditController::StartEdit() {
    _playerNameInput->Focus();
    ShowEditing(true);
}

void PlayerProfileEditController::OnEndEdit() {
    // Starts from the stored profile, so that the avatar index survives a change of name.
    PlayerProfileInfo profile = _playerProfileSave->GetPlayerProfile();
    profile.Nickname = _playerNameText->GetText();
    _playerProfileSave->EditPlayerProfile(profile);
    EndEdit();
}

void PlayerProfileEditController::ShowEditing(bool isEditing) const {
    _editNameButton->GetNode().SetActive(!isEditing);
    if (_confirmEditButton)
        _confirmEditButton->GetNode().SetActive(isEditing);
    if (_lengthText)
        _lengthText->GetNode().SetActive(isEditing);
    ShowLength();
}

void PlayerProfileEditController::ShowLength() const {
    if (!_lengthText)
        return;
    const int length = _playerNameInput->GetLength();
    const int limit = _playerNameInput->GetMaxLength();
    _lengthText->SetText(fmt::format("{}/{}", length, limit));
    // With a limit of 12, "11/12" keeps its own colour and "12/12" takes the limit's.
    _lengthText->color = length >= limit ? _limitColor : _lengthColor;
}

} // namespace Core
