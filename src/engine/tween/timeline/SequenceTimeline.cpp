/*
 * Lays parts out on a common clock and passes time on to them, less their own start. Playing
 * forward raises the parts' events, while posing only shows them.
 */
#include "engine/tween/timeline/SequenceTimeline.h"

namespace Engine {

void SequenceTimeline::Append(Owned<Timeline> part) {
    // Later calls to `Join` reuse this moment. After appending 1 second and joining 2, the next
    // part appended starts at 2.
    _joinTime = _seconds;
    Join(std::move(part));
}

void SequenceTimeline::Join(Owned<Timeline> part) {
    if (!part)
        return;
    if (part->loops == LoopForever)
        throw std::invalid_argument("A tween that loops for ever cannot be part of a sequence");
    part->isNested = true;
    _seconds = std::max(_seconds, _joinTime + part->GetTotalSeconds());
    // `_joinTime` never goes down, so the parts stay sorted by start, which the loops below rely
    // on to stop early.
    _parts.push_back({_joinTime, std::move(part)});
}

void SequenceTimeline::AppendInterval(double seconds) {
    _joinTime = _seconds;
    _seconds += std::max(seconds, 0.0);
}

void SequenceTimeline::PoseLoop(double time) {
    // Where two parts change the same value, the one nearest to `time` has the last word.
    for (auto part = _parts.rbegin(); part != _parts.rend() && part->start > time; ++part)
        part->timeline->Pose(0);
    for (auto part = _parts.begin(); part != _parts.end() && part->start <= time; ++part)
        part->timeline->Pose(time - part->start);
}

void SequenceTimeline::PlayLoop(double time) {
    const unsigned pass = GetPass();
    // Goes by index, since a callback may append a part and so move the vector's contents.
    for (std::size_t i = 0; i < _parts.size() && _parts[i].start <= time && !IsOvertaken(pass); ++i) {
        Timeline& part = *_parts[i].timeline;
        // At the end the parts are completed outright, so that rounding cannot leave one just
        // short of its end.
        time < _seconds ? part.PlayTo(time - _parts[i].start) : part.Complete();
    }
}

void SequenceTimeline::RewindLoop() {
    // Backwards, so that the earliest part has the last word on a value that several change.
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part)
        part->timeline->Rewind();
}

void SequenceTimeline::KillParts() {
    for (const Part& part : _parts)
        part.timeline->Kill();
}

} // namespace Engine
