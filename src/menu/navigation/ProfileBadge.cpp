/*
 * Draws the avatar and nickname from the profile save, once when ready and again at each change.
 * The save holds only an index for the avatar; the profile data turns it into a sprite.
 */
#include "menu/navigation/ProfileBadge.h"

#include "core/profile/PlayerProfileData.h"
#include "core/profile/PlayerProfileSave.h"

namespace Main {

void ProfileBadge::OnReady() {
    _playerProfileSave->OnChanged.Subscribe(this, &ProfileBadge::Refresh);
    Refresh();
}

void ProfileBadge::Refresh() {
    const PlayerProfileInfo profile = _playerProfileSave->GetPlayerProfile();
    avatarImage->SetSprite(_playerProfileData->GetAvatar(profile.AvatarIndex));
    if (nameText)
        nameText->SetText(profile.Nickname);
}

void ProfileBadge::OnDestroy() {
    if (_playerProfileSave)
        _playerProfileSave->OnChanged.Unsubscribe(this);
}

} // namespace Main
