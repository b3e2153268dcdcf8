#include "progression/road/screens/RewardPathScreen.h"

namespace Progression {

int RewardPathScreen::GetFlowAmount(int amount) {
    const float share = std::clamp(static_cast<float>(amount) / 50'000.0f, 0.0f, 1.0f);
    return static_cast<int>(share * 30) + 10;
}

int RewardPathScreen::GetCellCount() {
    return 0;
}

float RewardPathScreen::GetCellSize(int) {
    return 0;
}

Ref<Component> RewardPathScreen::GetCellView(RecyclingList&, int) {
    return {};
}

void RewardPathScreen::OnCreated() {}

void RewardPathScreen::OnOpened() {
    InjectedUIScreen::OnOpened();
}

void RewardPathScreen::OnClosed() {}

} // namespace Progression
