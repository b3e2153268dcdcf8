/*
 * Sizes and places the banner from the display's density and insets, and passes its clicks on.
 */
#include "standins/ads/PlaceholderBanner.h"

#include "engine/platform/window/Display.h"

namespace Standins {

float PlaceholderBanner::GetScreenDensity() {
    return System<Display>().GetPixelsPerPoint();
}

void PlaceholderBanner::Awake() {
    bannerButton->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
}

// Every frame, because the window can be resized.
void PlaceholderBanner::Update() {
    const float scale = Canvas::GetScaleFactor();
    const Ref<RectTransform> rect = GetNode().GetComponent<RectTransform>();
    // Rounded in whole pixels, then turned into canvas units: at density 3 and scale 2, 150 pixels
    // become 75 units.
    rect->SetHeight(Length::Fixed(std::round(HeightInPoints * GetScreenDensity()) / scale));
    rect->SetAnchoredPosition({0, System<Display>().insets.bottom / scale});
}

} // namespace Standins
