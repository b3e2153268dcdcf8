/*
 * Finds the first header of a name, comparing lengths before letters so that a mere prefix does
 * not match.
 */
#include "engine/net/WebRequest.h"

#include <strings.h>

namespace Engine {

std::string WebResponse::GetHeader(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    return "";
}

} // namespace Engine
