#include "shop/screens/sections/TicketPackContainer.h"

#include "app/features/FeatureData.h"
#include "app/features/IRoadUnlocks.h"

namespace Shop::UI {

void TicketPackContainer::OnEnable() {
    StartRoutine(ShowOnlyWithChallenges());
}

Routine TicketPackContainer::ShowOnlyWithChallenges() {
    // The section is switched on by the template before the screen has injected it.
    if (!_roadUnlocks || !_featureDatabase)
        co_await Wait::Until([this] { return _roadUnlocks && _featureDatabase; });
    GetNode().SetActive(_roadUnlocks->IsFeatureUnlocked(_featureDatabase->Challenges));
}

} // namespace Shop::UI
