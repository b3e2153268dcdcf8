/*
 * Builds the exceptions for references that cannot be used. They are thrown here, out of line, so
 * that Ref.h needs no formatting or error headers.
 */
#include "engine/base/Ref.h"

#include "engine/base/Errors.h"
#include "engine/base/TypeName.h"

#include <fmt/format.h>

namespace Engine::Detail {

void ThrowAbsent(std::type_index type) {
    throw AbsentObjectError{fmt::format("Used a {} that is destroyed or was never set", FullTypeName(type))};
}

void ThrowNotAnObject(std::type_index type) {
    throw std::logic_error{fmt::format("{} must derive from Object to be referred to", FullTypeName(type))};
}

} // namespace Engine::Detail
