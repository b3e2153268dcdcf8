#pragma once

#include "engine/animation/clips/AnimatedProperties.h"
#include "engine/animation/clips/AnimationClip.h"

namespace Engine {

/// Ties the channels of clips to the nodes below one animator, and remembers how those were at rest. A frame goes:
/// `Use` for each clip that shows, `GetRest`, then `Sample` and `Blend` as needed, and `Apply`.
class Rig {
public:
    /// A value for each property that any clip has used so far.
    using Pose = std::vector<Vec4>;

    /// Makes room for the clip's channels, so that the frame that first shows it has nothing to add.
    void Learn(const AnimationClip& clip);
    /// Looks for those of the clip's nodes that have not been found yet, or have since gone.
    void Use(const AnimationClip& clip, Node& root);
    void GetRest(Pose& pose) const;
    void Sample(const AnimationClip& clip, float time, std::span<const std::string> mask, Pose& pose) const;
    void Blend(Pose& pose, const Pose& towards, float weight) const;
    /// Writes what has changed. A property that no clip uses any more goes back to rest, and is then left alone.
    void Apply(const Pose& pose);
    /// Has the next `Apply` write everything in use, in case somebody else has changed it.
    void Invalidate();

private:
    struct Slot {
        std::string_view nodeName;
        const AnimatedProperty* property;
        Ref<Node> node;
        Ref<Object> holder;
        const AnimatedProperty::Access* access = nullptr;
        Vec4 rest;
        std::optional<Vec4> written;
        bool isUsed = false;
        bool wasUsed = false;
        /// The root that `node` was last found below, and when.
        const Node* checkedRoot = nullptr;
        std::uint64_t checkedAt = 0;
    };

    std::size_t FindOrAddSlot(const AnimationClip::Channel& channel);
    static bool IsStillBound(Slot& slot, const Node& root);
    static void Bind(Slot& slot, Node& root);

    std::vector<Slot> _slots;
    std::unordered_map<const AnimationClip*, std::vector<std::size_t>> _slotsByClip;
};

} // namespace Engine
