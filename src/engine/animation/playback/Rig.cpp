/*
 * Maps clip channels to slots, one for each pair of node name and property, and carries values
 * from clips to nodes through them. A pose is indexed like the slots, so `GetRest` must run after
 * the last clip was learned and before `Sample`, `Blend` and `Apply`. Slots are only ever added,
 * which keeps the indices stored for each clip valid. Marks set by `Use` tell `Apply` which slots
 * matter, and `Apply` clears them for the next frame.
 */
#include "engine/animation/playback/Rig.h"

#include "engine/scene/HierarchyChanges.h"

namespace Engine {
namespace {

using Mix = AnimatedProperty::Mix;

Quat AsRotation(Vec4 value) {
    return AnimatedProperties::Unpack<Quat>(value);
}

// With a rest of 2 and a key of 0.5, an offset gives 2.5 and a factor gives 1. A turn is applied
// on top of the rest rotation, and that order matters for quaternions.
Vec4 MixWithRest(Mix mix, Vec4 rest, Vec4 key) {
    switch (mix) {
    case Mix::Replace: break;
    case Mix::Offset: return rest + key;
    case Mix::Factor: return rest * key;
    case Mix::Turn: return AnimatedProperties::Pack(AsRotation(rest) * Math::FromEuler(key));
    }
    return key;
}

bool IsInMask(const Node* node, std::span<const std::string> mask) {
    if (mask.empty())
        return true;
    // Stops at the first node, going up, whose name is listed. Running out of parents means it is
    // outside the mask.
    while (node && std::ranges::find(mask, node->name) == mask.end())
        node = node->GetParent().Get();
    return node != nullptr;
}

} // namespace

void Rig::Learn(const AnimationClip& clip) {
    std::vector<std::size_t>& indices = _slotsByClip[&clip];
    indices.reserve(clip.channels.size());
    // The size doubles as progress, so learning a clip again adds nothing. Entry i belongs to
    // channel i, which `Sample` relies on.
    while (indices.size() < clip.channels.size())
        indices.push_back(FindOrAddSlot(clip.channels[indices.size()]));
}

void Rig::Use(const AnimationClip& clip, Node& root) {
    Learn(clip);
    for (const std::size_t index : _slotsByClip[&clip]) {
        Slot& slot = _slots[index];
        // Marks the slot first, so one shared by several clips is checked once between two calls
        // of `Apply`.
        if (!std::exchange(slot.isUsed, true) && !IsStillBound(slot, root))
            Bind(slot, root);
    }
}

bool Rig::IsStillBound(Slot& slot, const Node& root) {
    // A slot whose node was not found has no holder either, so the search is repeated at each use
    // until it succeeds.
    if (!slot.holder)
        return false;
    // Walking up from every bone each frame touches a node for each level above it, and the answer holds until some
    // node changes its parent.
    const std::uint64_t changes = Detail::CountHierarchyChanges();
    if (slot.checkedRoot == &root && slot.checkedAt == changes)
        return true;
    if (!slot.node->IsBelow(root))
        return false;
    slot.checkedRoot = &root;
    slot.checkedAt = changes;
    return true;
}

std::size_t Rig::FindOrAddSlot(const AnimationClip::Channel& channel) {
    const auto found = std::ranges::find_if(
        _slots, [&](const Slot& slot) { return slot.property == channel.property && slot.nodeName == channel.node; });
    const auto index = static_cast<std::size_t>(found - _slots.begin());
    if (found == _slots.end())
        _slots.push_back({channel.node, channel.property});
    // Clips that move the same property of the same node share a slot, and so can be blended. A
    // slot keeps only a view of the name, whose text must outlive the rig.
    return index;
}

void Rig::Bind(Slot& slot, Node& root) {
    slot.node = slot.nodeName == "." ? &root : root.Find(slot.nodeName);
    slot.holder = nullptr;
    if (!slot.node)
        return;
    for (const AnimatedProperty::Access& access : slot.property->accesses) {
        slot.holder = access.find(*slot.node);
        if (slot.holder) {
            slot.access = &access;
            // The rest is whatever the node holds at this moment, so anything that moved it before
            // binding becomes part of the rest.
            slot.rest = access.get(*slot.holder);
            slot.written.reset();
            return;
        }
    }
}

void Rig::GetRest(Pose& pose) const {
    pose.resize(_slots.size());
    std::ranges::transform(_slots, pose.begin(), &Slot::rest);
}

void Rig::Sample(const AnimationClip& clip, float time, std::span<const std::string> mask, Pose& pose) const {
    // Throws for a clip that neither `Learn` nor `Use` has seen.
    const std::vector<std::size_t>& indices = _slotsByClip.at(&clip);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Slot& slot = _slots[indices[i]];
        if (slot.holder && IsInMask(slot.node.Get(), mask))
            pose[indices[i]] = MixWithRest(slot.property->mix, slot.rest, clip.channels[i].track.Sample(time));
    }
}

void Rig::Blend(Pose& pose, const Pose& towards, float weight) const {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // Copying equal values instead of mixing them avoids rounding, which `Apply` would take
        // for a change.
        if (weight >= 1 || pose[i] == towards[i])
            pose[i] = towards[i];
        else if (_slots[i].property->mix == Mix::Turn)
            pose[i] = AnimatedProperties::Pack(glm::slerp(AsRotation(pose[i]), AsRotation(towards[i]), weight));
        else
            pose[i] = Math::Lerp(pose[i], towards[i], weight);
    }
}

void Rig::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        // A slot that has just fallen out of use is written once more. No clip sampled it, so the
        // pose holds its rest value. After that both flags are false and the node is left alone.
        const bool isDue = slot.isUsed || slot.wasUsed;
        slot.wasUsed = std::exchange(slot.isUsed, false);
        if (isDue && slot.holder && slot.written != pose[i]) {
            slot.written = pose[i];
            slot.access->set(*slot.holder, pose[i]);
        }
    }
}

void Rig::Invalidate() {
    // An empty optional differs from every value, so the comparison in `Apply` cannot skip the
    // write.
    for (Slot& slot : _slots)
        slot.written.reset();
}

} // namespace Engine
