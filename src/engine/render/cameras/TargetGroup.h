#pragma once

#include "engine/scene/Node.h"

namespace Engine {

/// Things that a virtual camera keeps in the picture together. Those that are inactive or gone do not count.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Node> node;
        /// How strongly it draws the middle of the picture towards itself.
        float weight = 1;
        float radius = 0;

        bool Counts() const { return weight > 0 && node && node->IsActiveInHierarchy(); }
    };

    /// A node that is already a member gets the new weight and radius.
    void AddMember(const Ref<Node>& node, float weight, float radius);
    void RemoveMember(const Ref<Node>& node);
    bool HasMember(const Ref<Node>& node) const;

    /// The weighted mean of the members, or its own position while none counts.
    Vec3 GetCenter() const;
    /// How far from `center` a camera so turned has to be to see them all. `halfExtent` is as for a `Lens`.
    float GetFittingDistance(Vec3 center, Quat rotation, Vec2 halfExtent) const;

    DESCRIBE(TargetGroup, (Component))

private:
    std::vector<Member> _members;
};

} // namespace Engine
