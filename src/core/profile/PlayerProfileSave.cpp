/*
 * Reads and replaces the saved nickname and avatar index, raising `OnChanged` after each change. A
 * nickname that was never set reads as empty.
 */
#include "core/profile/PlayerProfileSave.h"

namespace Core {

PlayerProfileInfo PlayerProfileSave::GetPlayerProfile() const {
    return {.Nickname = _save.Nickname.value_or(""), .AvatarIndex = _save.AvatarIndex};
}

void PlayerProfileSave::EditPlayerProfile(const PlayerProfileInfo& profile) {
    _save = {profile.Nickname, profile.AvatarIndex};
    OnChanged.Raise();
}

void PlayerProfileSave::CreateNew() {
    _save.Nickname = "player_1553";
    OnChanged.Raise();
}

} // namespace Core
