#pragma once

#include "engine/animation/clips/Track.h"
#include "engine/assets/Asset.h"
#include "engine/data/Reader.h"

namespace Engine {

struct AnimatedProperty;

/// A moment in a clip that code hears of through `Animator::OnEvent`.
struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string text;

    DESCRIBE(AnimationEvent, (), time, name, text)
};

/// Keys for the nodes below an animator: animations/clips/Name.json. See docs/animation.md.
class AnimationClip : public Asset {
public:
    struct Channel {
        /// "." for the animator's own node.
        std::string node;
        const AnimatedProperty* property;
        Track track;
    };

    /// Seconds.
    float length = 0;
    bool loop = false;
    std::vector<Channel> channels;
    /// In the order they happen.
    std::vector<AnimationEvent> events;

    void Read(const Reader& reader);

private:
    void ReadChannels(std::string_view node, const Reader& reader);
};

} // namespace Engine
