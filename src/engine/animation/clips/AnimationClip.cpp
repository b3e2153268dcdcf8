/*
 * Reads a clip from JSON, with one channel for each property of each node under "tracks". Channels
 * look up their property in `AnimatedProperties` first, because its width is needed to parse the
 * keys. Work that depends on several fields waits until all have been read.
 */
#include "engine/animation/clips/AnimationClip.h"

#include "engine/animation/clips/AnimatedProperties.h"
#include "engine/data/Codec.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

void AnimationClip::Read(const Reader& reader) {
    std::optional<float> givenLength;
    reader.ForEachMember([&](std::string_view key, const Reader& member) {
        if (key == "length")
            ReadInto(member, givenLength);
        else if (key == "loop")
            ReadInto(member, loop);
        else if (key == "events")
            ReadInto(member, events);
        else if (key == "tracks")
            member.ForEachMember(std::bind_front(&AnimationClip::ReadChannels, this));
        else
            member.Fail("unknown field");
    });
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);

    float end = events.empty() ? 0 : events.back().time;
    // Done after all members are read, as "loop" may be written after "tracks".
    for (Channel& channel : channels) {
        end = std::max(end, channel.track.GetEndTime());
        if (loop)
            channel.track.JoinEnds();
    }
    // With the last key at 0.8 and the last event at 1, the length defaults to 1; a given 2 is
    // kept, and a given 0.5 fails.
    length = givenLength.value_or(end);
    if (length < end || (!events.empty() && events.front().time < 0))
        reader.Fail("a key or an event lies outside the clip's length");
}

void AnimationClip::ReadChannels(std::string_view node, const Reader& reader) {
    reader.ForEachMember([&](std::string_view name, const Reader& keys) {
        const AnimatedProperty* property = System<AnimatedProperties>().Find(name);
        if (!property)
            keys.Fail("this property cannot be animated");
        // A parse error is reported through the reader of these very keys, so the message belongs
        // to the right property.
        try {
            channels.push_back({std::string{node}, property, Track::Parse(keys.AsText(), property->width)});
        } catch (const std::invalid_argument& problem) {
            keys.Fail(problem.what());
        }
    });
}

} // namespace Engine
