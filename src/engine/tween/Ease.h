#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

/// The named easing curves. All run from 0 to 1; back and elastic leave that range on the way, and the flashes go
/// there and back as many times as their overshoot says.
// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    InFlash,   OutFlash,   InOutFlash,
    Flash,
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce,
                    OutBounce, InOutBounce, InFlash, OutFlash, InOutFlash, Flash)
// clang-format on

/// Makes a back ease swing ten percent past its end.
inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased progress at `t`, which is clamped to 0..1. `overshoot` is the strength of a back ease and, rounded down,
/// the number of legs of a flash: an odd number ends at 1, an even one back at 0.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

} // namespace Engine
