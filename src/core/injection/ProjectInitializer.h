#pragma once

#include "core/Prelude.h"

namespace Core {

/// Makes the global context when the first context asks for it, and again after a restart has torn it down.
class ProjectInitializer : public Object {
public:
    static constexpr std::string_view ProjectFilename = "GlobalContext";

    /// Throws if there is no such template.
    void Initialize();
    /// Contexts go without a global one from now on, because whoever calls this binds what they need.
    void SkipProjectContext() { _initialized = true; }

    bool IsProjectContext(const Node& node) const { return _projectContext == &node; }
    void NotifyContextDestroyed(const Node& node);

private:
    bool _initialized = false;
    /// The latest one, which may have been torn down.
    Ref<Node> _projectContext;
};

} // namespace Core
