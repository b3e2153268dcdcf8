#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

#include <string_view>
#include <vector>

namespace Engine {

/// The keys of one property of one node in a clip. See docs/animation.md for how they are written.
class Track {
public:
    /// Every key has `width` numbers, or one for all of them. Throws `std::invalid_argument` with what is wrong.
    static Track Parse(std::string_view text, int width);

    /// Lets smooth motion run through the seam, where the last key repeats the first.
    void JoinEnds();

    Vec4 Sample(float time) const;
    float GetEndTime() const { return _keys.back().time; }

private:
    enum class Arrival { Smooth, Eased, Step };

    struct Key {
        float time = 0;
        Vec4 value;
        Vec4 tangent;
        Arrival arrival = Arrival::Smooth;
        Ease ease = Ease::Linear;
    };

    static Key ParseKey(std::vector<std::string_view> words, int width);

    std::vector<Key> _keys;
};

} // namespace Engine
