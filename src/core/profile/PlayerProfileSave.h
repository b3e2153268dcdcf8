#pragma once

#include "core/profile/PlayerProfileInfo.h"
#include "core/save/Savable.h"

namespace Core {

struct PlayerProfileSaveObject {
    std::optional<std::string> Nickname;
    int AvatarIndex = 0;

    DESCRIBE(PlayerProfileSaveObject, (), Nickname, AvatarIndex)
};

/// The player's nickname and avatar.
class PlayerProfileSave : public Savable<PlayerProfileSaveObject> {
public:
    static constexpr const char* SaveId = "player_profile";

    /// Without the picture, which `PlayerProfileData` has.
    PlayerProfileInfo GetPlayerProfile() const;
    void EditPlayerProfile(const PlayerProfileInfo& profile);
    /// Names a new player.
    void CreateNew();
};

} // namespace Core
