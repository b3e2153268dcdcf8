/*
 * Keeps the properties that clips can name, starting with those of every node. Clips hold pointers
 * to the entries, which stay put in a `std::map` as others are added.
 */
#include "engine/animation/clips/AnimatedProperties.h"

namespace Engine {

const AnimatedProperty* AnimatedProperties::Find(std::string_view name) const {
    const auto found = _properties.find(name);
    return found == _properties.end() ? nullptr : &found->second;
}

void AnimatedProperties::OnMade() {
    Add<Node>("position", &Node::GetLocalPosition, &Node::SetLocalPosition, Mix::Offset);
    Add<Node>("rotation", &Node::GetLocalRotation, &Node::SetLocalRotation, Mix::Turn);
    Add<Node>("scale", &Node::GetLocalScale, &Node::SetLocalScale, Mix::Factor);
    Add<Node>("active", &Node::IsActive, &Node::SetActive);
}

void AnimatedProperties::AddAccess(const std::string& name, int width, Mix mix, AnimatedProperty::Access access) {
    // An existing entry is kept and must agree in width and mix, since all its classes share them:
    // a `Vec3` cannot join a name first added as a float.
    AnimatedProperty& property = _properties.try_emplace(name, AnimatedProperty{width, mix}).first->second;
    if (property.width != width || property.mix != mix)
        throw std::logic_error{fmt::format("The animated property '{}' is already of another type", name)};
    property.accesses.push_front(std::move(access));
}

} // namespace Engine
