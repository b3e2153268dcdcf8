#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Keeps a rectangle whose parent fills the display clear of notches and banners, by setting its margin.
class SafeArea final : public UiComponent {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();

    DESCRIBE(SafeArea, (UiComponent))
};

} // namespace Engine
