#include "standins/ads/PlaceholderBanner.h"

#include "engine/platform/window/Display.h"

namespace Standins {

float PlaceholderBanner::GetScreenDensity() {
    constexpr float PointsPerInch = 160;
    return System<Display>().GetDpi() / PointsPerInch;
}

void PlaceholderBanner::Awake() {
    bannerButton->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
}

// Every frame, because the window can be resized.
void PlaceholderBanner::Update() {
    TakeFromSafeArea(std::round(HeightInPoints * GetScreenDensity()));
    const float scale = Canvas::GetScaleFactor();
    const Ref<RectTransform> rect = GetNode().GetComponent<RectTransform>();
    rect->SetHeight(Length::Fixed(_takenPixels / scale));
    rect->SetAnchoredPosition({0, (System<Display>().insets.bottom - _takenPixels) / scale});
}

void PlaceholderBanner::TakeFromSafeArea(float pixels) {
    System<Display>().insets.bottom += pixels - std::exchange(_takenPixels, pixels);
}

} // namespace Standins
