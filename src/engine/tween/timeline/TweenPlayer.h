#pragma once

#include "engine/tween/timeline/Timeline.h"

#include <vector>

namespace Engine {

/// Owns the timelines that are not part of a sequence, and moves them on once a frame in the order they were made.
class TweenPlayer : public Object {
public:
    Ref<Timeline> Add(Owned<Timeline> timeline);
    /// Gives one up to a sequence. Empty if it is dead or in a sequence already.
    Owned<Timeline> Release(const Ref<Timeline>& timeline);

    /// Visits the live ones of this moment; `visit` may add more.
    template <class Visit>
    void ForEach(Visit visit) {
        for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
            if (Timeline* timeline = _timelines[i].Get(); timeline && !timeline->IsKilled())
                visit(*timeline);
        }
    }

protected:
    void OnMade() override;

private:
    void Update();

    std::vector<Owned<Timeline>> _timelines;
};

} // namespace Engine
