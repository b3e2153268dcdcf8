/*
 * Turns a runtime type into a readable name, for messages and the like. The short form is cut from
 * the full one.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(std::type_index type) {
    // The demangler allocates with malloc, hence free. It returns null on failure, and the raw
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    std::string name = demangled ? demangled.get() : type.name();
    // The order matters: "Foo const*" loses its star first, and only then ends in " const".
    for (const std::string_view suffix : {"*", " const"}) {
        if (name.ends_with(suffix))
            name.resize(name.size() - suffix.size());
    }
    return name;
}

std::string ShortTypeName(std::type_index type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' keeps template arguments out of it:
    // "Engine::Ref<Game::Agent>" becomes "Ref<Game::Agent>".
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

} // namespace Engine
