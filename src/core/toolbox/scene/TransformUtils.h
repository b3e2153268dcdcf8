#pragma once

#include "core/Prelude.h"

namespace Kto::Toolbox::TransformUtils {

/// Destroys, at the end of the frame, the children that pass the filter, or all of them.
inline void RemoveAllChildren(const Node& parent, const std::function<bool(const Node&)>& filter = {}) {
    for (const Owned<Node>& child : parent.GetChildren()) {
        if (!filter || filter(*child))
            child->Destroy();
    }
}

} // namespace Kto::Toolbox::TransformUtils
