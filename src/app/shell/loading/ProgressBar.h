#pragma once

#include "app/Prelude.h"
#include "engine/ui/controls/ProgressBar.h"

namespace Loading {

/// Glides the loading screen's bar to where the loading has got. Its tag is `<LoadingBar/>`.
class ProgressBar : public Component {
public:
    /// `percentage`, from 0 to 1, of the stretch of the bar between `begin` and `end`.
    void UpdateProgress(float percentage, float begin, float end);

private:
    Ref<Engine::ProgressBar> _filler;
    float _fillDuration = 0.2f;

    DESCRIBE(ProgressBar, (Component), _filler, _fillDuration)
};

} // namespace Loading
