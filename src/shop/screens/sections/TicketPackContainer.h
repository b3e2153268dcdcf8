#pragma once

#include "app/Prelude.h"

// clang-format off
namespace App { struct FeatureDatabase; class IRoadUnlocks; }
// clang-format on

namespace Shop::UI {

/// Keeps the ticket section hidden until the trophy road has opened challenges, which tickets are spent on. It sits
/// beside the section's `ShopPackContainer`, which shows the section once it has cards: that switches this on again,
/// so the section shows only with cards and with challenges open.
class TicketPackContainer : public Component {
public:
    void OnEnable() override;

private:
    Routine ShowOnlyWithChallenges();

    Inject<App::IRoadUnlocks> _roadUnlocks{this};
    Inject<const App::FeatureDatabase> _featureDatabase{this};

    DESCRIBE(TicketPackContainer, (Component))
};

} // namespace Shop::UI
