#pragma once

#include "app/ui_framework/screens/UIScreen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/scroll/RecyclingList.h"

namespace Progression {

struct RewardPathScreenPayload {
    /// The round-end step opened it, rather than the player.
    bool AutoOpened = false;
};

/// The trophy road, highest entry first. When it opens, the count climbs from what the road last showed to the
/// player's trophies, and each entry reached on the way is claimed with its own reveal.
class RewardPathScreen : public InjectedUIScreenWith<RewardPathScreenPayload>, public IListSource {
public:
    /// How many coins fly for that much gold.
    static int GetFlowAmount(int amount);

    int GetCellCount() override;
    float GetCellSize(int index) override;
    Ref<Component> GetCellView(RecyclingList& list, int index) override;

private:
    void OnCreated() override;
    void OnOpened() override;
    void OnClosed() override;

    DESCRIBE(RewardPathScreen, (UIScreen))
};

} // namespace Progression
