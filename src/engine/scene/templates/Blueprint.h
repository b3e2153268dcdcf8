#pragma once

#include "engine/scene/templates/ComponentType.h"

#include <map>
#include <memory>
#include <optional>

namespace Engine {

/// A template as it is kept: its nodes in a flat list, parents first, with includes and styles already worked in.
struct Blueprint {
    /// Where something was written, which also decides what the ids in it mean.
    struct Origin {
        std::size_t scope = 0;
        int line = 0;
    };

    /// What was written for a field. The templates that include the one it was written in share it, as they share
    /// most of their nodes: a button's attributes are kept once, not once for every screen that has a button.
    struct Setting {
        Json value;
        /// The value as read at the first instantiation, for a field of a plain type: instances copy it instead of
        /// reading the text again. Filled late so that a template's parsing loads no other asset.
        mutable PlainValue plain;
    };

    struct FieldValue {
        const ComponentType::Field* field;
        std::shared_ptr<const Setting> setting;
        Origin origin;
    };

    struct ComponentPlan {
        const ComponentType* type;
        Origin origin;
        std::vector<FieldValue> values;
    };

    /// The attributes that belong to the node itself.
    struct NodeFields {
        std::string name;
        bool active = true;
        /// Its parent's, unless given.
        std::optional<Layer> layer;
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};

        DESCRIBE(NodeFields, (), name, active, layer, position, rotation, scale)
    };

    /// What a node is made with. Its origins count scopes from the node's `scopeOffset`.
    struct NodeBody {
        std::string tag;
        NodeFields fields;
        std::vector<ComponentPlan> components;
    };

    /// The templates that include another share the bodies of its nodes, and copy one only to change it: a button
    /// that a screen places fifty times is planned once.
    struct NodePlan {
        std::size_t parent = 0;
        std::size_t scopeOffset = 0;
        std::shared_ptr<const NodeBody> body;

        Origin Rebase(Origin origin) const { return {origin.scope + scopeOffset, origin.line}; }
    };

    /// The ids of one file, counting nodes from where the file's template begins.
    struct ScopeIds {
        std::string file;
        std::map<std::string, std::size_t, std::less<>> nodesById;
    };

    /// One file, for each time that it is included. The first is the template's own. The ids are shared with the
    /// template that the file was parsed for.
    struct Scope {
        std::shared_ptr<const ScopeIds> ids;
        std::size_t firstNode = 0;
        std::optional<std::size_t> outer;

        const std::string& GetFile() const { return ids->file; }
    };

    std::vector<NodePlan> nodes;
    std::vector<Scope> scopes;
    /// The node that takes the children of an element which includes this template.
    std::size_t slot = 0;

    /// Looks in that scope, and then in those of the files that included it.
    std::optional<std::size_t> FindNode(std::size_t scope, std::string_view id) const {
        const auto& [ids, firstNode, outer] = scopes[scope];
        if (const auto found = ids->nodesById.find(id); found != ids->nodesById.end())
            return found->second + firstNode;
        return outer ? FindNode(*outer, id) : std::nullopt;
    }
};

} // namespace Engine
