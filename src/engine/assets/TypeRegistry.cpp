/*
 * Stores what each XML tag stands for, with components, elements and templates sharing one set of
 * names.
 */
#include "engine/assets/TypeRegistry.h"

namespace Engine {

void TypeRegistry::AddTemplateElement(const std::string& tag, std::string templateName) {
    AddTag(tag, {.makesNode = true, .templateName = std::move(templateName)});
}

// The pointer stays good while more tags are added, since a map does not move its entries.
const TypeRegistry::Tag* TypeRegistry::FindTag(std::string_view tag) const {
    const auto found = _tags.find(tag);
    return found == _tags.end() ? nullptr : &found->second;
}

void TypeRegistry::AddTag(const std::string& name, Tag tag) {
    if (!_tags.try_emplace(name, std::move(tag)).second)
        throw std::logic_error{fmt::format("The tag <{}> is registered twice", name)};
}

} // namespace Engine
