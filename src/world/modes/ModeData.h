#pragma once

#include "engine/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace Game {

/// A kind of match.
struct ModeData : Asset {
    std::string Id;
    std::string Title;
    std::string Description;
    /// The scene that plays it.
    std::string Scene;
    const Sprite* Icon = nullptr;
    const Sprite* Banner = nullptr;

    DESCRIBE(ModeData, (Asset), Id, Title, Description, Scene, Icon, Banner)
};

struct ModeDatabase : Asset {
    const ModeData* Default = nullptr;
    std::vector<const ModeData*> Modes;

    /// The default for an empty id, and null for an unknown one.
    const ModeData* GetModeById(std::string_view id) const {
        return id.empty() ? Default : FindAsset(Modes, &ModeData::Id, id);
    }

    DESCRIBE(ModeDatabase, (Asset), Default, Modes)
};

} // namespace Game
