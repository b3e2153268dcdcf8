#pragma once

#include "engine/tween/timeline/Timeline.h"

#include <vector>

namespace Engine {

/// Plays other timelines, each from its own moment.
class SequenceTimeline : public Timeline {
public:
    using Timeline::Timeline;

    void Append(Owned<Timeline> part);
    void Join(Owned<Timeline> part);
    void AppendInterval(double seconds);

protected:
    double GetLoopSeconds() const override { return _seconds; }
    void PoseLoop(double time) override;
    void PlayLoop(double time) override;
    void RewindLoop() override;
    void KillParts() override;

private:
    struct Part {
        double start;
        Owned<Timeline> timeline;
    };

    /// In the order they start.
    std::vector<Part> _parts;
    double _seconds = 0;
    double _joinTime = 0;
};

} // namespace Engine
