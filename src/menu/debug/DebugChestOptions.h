#pragma once

#include "app/Prelude.h"

namespace Main {
struct TourDatabase;
}
namespace Rewards {
struct ChestDatabase;
}

namespace Main {

/// The debug console's page "Chests": how much gold a chest would give on each tour, as JSON on the clipboard.
class DebugChestOptions : public Object, public IInjectionReady, public IUnbind {
public:
    void OnReady() override;
    void OnUnbind() override;

    /// Empty when no chest has the id typed in.
    std::optional<std::string> MakeGoldScalingJson() const;

private:
    void CopyGoldScalingJson() const;

    std::string _chestId;
    Inject<const Rewards::ChestDatabase> _chestDatabase{this};
    Inject<const TourDatabase> _tourDatabase{this};
};

} // namespace Main
