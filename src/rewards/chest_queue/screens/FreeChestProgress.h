#pragma once

#include "app/Prelude.h"
#include "engine/ui/Ui.h"

namespace Main {

/// One tick of the free chest button's row: filled for each match counted.
class FreeChestProgress : public Component {
public:
    void SetEnabled(bool enabled) { _tickFill->SetEnabled(enabled); }
    bool IsEnabled() const { return _tickFill->IsEnabled(); }
    void PlayShine() { _shineEffect->SetActive(true); }

private:
    Ref<Image> _tickFill;
    Ref<Node> _shineEffect;

    DESCRIBE(FreeChestProgress, (Component), _tickFill, _shineEffect)
};

} // namespace Main
