#pragma once

#include "engine/Prelude.h"
#include "engine/ui/Ui.h"

namespace Standins {

/// The strip that stands in for a banner. While it is on, the safe area ends above it.
class PlaceholderBanner : public Component {
public:
    static constexpr float HeightInPoints = 50;

    Event<> OnClicked;

    /// Pixels to a point.
    static float GetScreenDensity();

    void SetBackground(Color color) { background->color = color; }

    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;
    void OnDisable() override { TakeFromSafeArea(0); }

private:
    void TakeFromSafeArea(float pixels);

    Ref<Graphic> background;
    Ref<Button> bannerButton;
    float _takenPixels = 0;

    DESCRIBE(PlaceholderBanner, (Component), background, bannerButton)
};

} // namespace Standins
