#pragma once

#include "app/Prelude.h"
#include "engine/ui/RectTransform.h"

namespace Main {

/// The navigation bar's gear tab, where the landing's gear tutorial points. The navigation bar switches between the
/// landing and the other tabs, so it sits above the landing and answers this (`NavbarGearTab`).
class IGearTab {
public:
    virtual ~IGearTab() = default;

    virtual RectTransform& GetGearTabRect() const = 0;
};

} // namespace Main
