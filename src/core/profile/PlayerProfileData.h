#pragma once

#include "core/Prelude.h"
#include "core/profile/PlayerProfileInfo.h"
#include "engine/render/sprites/Sprite.h"

namespace Core {

/// The avatars, and the nicknames that opponents go by: data/player_profile.json.
class PlayerProfileData : public Asset {
public:
    std::span<const Sprite* const> GetAvatars() const { return _avatars; }
    /// The first avatar for an index that has none, as a save from another version may hold.
    const Sprite* GetAvatar(int index) const;
    PlayerProfileInfo GetRandom() const;

    void OnRead(const Reader& reader);

private:
    std::vector<const Sprite*> _avatars;
    /// The path of a text file with one on each line.
    std::string _nicknames;
    std::vector<std::string> _nicknameList;

    DESCRIBE(PlayerProfileData, (Asset), _avatars, _nicknames)
};

} // namespace Core
