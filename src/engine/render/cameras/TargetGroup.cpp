/*
 * Keeps a list of weighted nodes and works out from it the centre to film and the distance that
 * fits them. Both calculations skip members that do not count.
 */
#include "engine/render/cameras/TargetGroup.h"

namespace Engine {

void TargetGroup::AddMember(const Ref<Node>& node, float weight, float radius) {
    // Removing first keeps a node from being listed twice, and also drops members whose node is
    // gone.
    RemoveMember(node);
    _members.push_back({node, weight, radius});
}

void TargetGroup::RemoveMember(const Ref<Node>& node) {
    std::erase_if(_members, [&](const Member& member) { return !member.node || member.node == node; });
}

bool TargetGroup::HasMember(const Ref<Node>& node) const {
    return std::ranges::any_of(_members, [&](const Member& member) { return member.node == node; });
}

Vec3 TargetGroup::GetCenter() const {
    Vec3 sum;
    float totalWeight = 0;
    for (const Member& member : _members) {
        if (member.Counts()) {
            sum += member.node->GetPosition() * member.weight;
            totalWeight += member.weight;
        }
    }
    return totalWeight > 0 ? sum / totalWeight : GetNode().GetPosition();
}

float TargetGroup::GetFittingDistance(Vec3 center, Quat rotation, Vec2 halfExtent) const {
    float distance = 0;
    for (const Member& member : _members) {
        if (member.Counts()) {
            const Vec3 offset = glm::inverse(rotation) * (member.node->GetPosition() - center);
            // At distance d, a member at depth z has (d + z) * halfExtent of room to each side.
            // With x = 3, radius 1, half extent 0.5 and z = 2, d is 4 / 0.5 - 2 = 6.
            const Vec2 needed = (glm::abs(Vec2(offset)) + member.radius) / halfExtent - offset.z;
            distance = std::max({distance, needed.x, needed.y});
        }
    }
    return distance;
}

} // namespace Engine
