#pragma once

#include "app/Prelude.h"
#include "engine/render/sprites/Sprite.h"

namespace Main {

/// One page of the how-to-play guide.
struct TipsData : Asset {
    std::string Title;
    std::string Description;
    const Sprite* Image = nullptr;

    DESCRIBE(TipsData, (Asset), Title, Description, Image)
};

/// The pages of one guide, in order.
struct TipsDatabase : Asset {
    std::vector<const TipsData*> Tips;

    DESCRIBE(TipsDatabase, (Asset), Tips)
};

} // namespace Main
