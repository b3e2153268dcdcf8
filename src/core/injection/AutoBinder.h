#pragma once

#include "core/injection/BindingScope.h"

namespace Core {

/// Binds components of a template under their own classes, for as long as it is there:
///
///     <AutoBinder><infos><item node="loader" type="SceneLoader"/></infos></AutoBinder>
class AutoBinder : public Component {
public:
    struct BindInfo {
        Ref<Node> node;
        /// The component's class, without its namespace.
        std::string type;
        std::string Id;

        /// Absent if the node has none.
        Ref<Component> FindComponent() const;
        void OnRead(const Reader& reader) const;

        DESCRIBE(BindInfo, (), node, type, Id)
    };

    std::vector<BindInfo> infos;

    void Awake() override;
    void OnDestroy() override { _scope.UnbindAll(); }

private:
    BindingScope _scope;

    DESCRIBE(AutoBinder, (Component), infos)
};

} // namespace Core
