#pragma once

#include "core/Prelude.h"

// clang-format off
namespace Main { struct TourDatabase; }
namespace Progression { class RewardPathUnlockInfo; }
// clang-format on

namespace Game {

/// Dresses the arena for the player's tour, with the template "arenas/<tour>/<part>", or else the first tour's. A theme
/// is only seen and heard: it never changes how a match goes.
class ArenaTheme final : public Component, public IInjectionReady {
public:
    void OnReady() override;

private:
    Inject<Progression::RewardPathUnlockInfo> _rewardPathUnlockInfo{this};
    Inject<const Main::TourDatabase> _tourDatabase{this};

    std::string _part;

    DESCRIBE(ArenaTheme, (Component), _part)
};

} // namespace Game
