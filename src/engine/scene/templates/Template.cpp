/*
 * Turns a blueprint into live nodes: first the whole tree with its components, then the
 * components' fields, and last the batch that `MadeComponents` hears of. A `Builder` serves one
 * instantiation and keeps its nodes in blueprint order, so that an index from the blueprint finds
 * the node made for it. `Instantiate` adopts the finished tree under a parent and then settles the
 * batch, while `Build` returns the tree unattached.
 */
#include "engine/scene/templates/Template.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/templates/Blueprint.h"
#include "engine/scene/templates/MadeComponents.h"

namespace Engine {
namespace {

/// One instantiation of a blueprint.
class Builder {
public:
    Builder(const Blueprint& blueprint, Layer layer) : _blueprint(blueprint), _layer(layer) {}

    Owned<Node> Build() {
        // The tree belongs to `root` until it is returned, so a field that fails to read takes the
        // half-set tree with it and nothing has been adopted.
        Owned<Node> root = MakeNodes();
        // Fields are set only once every component exists, since they refer to each other.
        std::size_t next = 0;
        // Walks the plans in the same order as `MakeNodes`, which keeps `next` in step: with two
        // components on the first node and one on the second, index 2 is the second node's.
        for (const Blueprint::NodePlan& node : _blueprint.nodes) {
            for (const Blueprint::ComponentPlan& plan : node.body->components)
                SetFields(*_components[next++], node, plan);
        }
        // Must come before the tree is adopted, as waking components look for their batch.
        _batch = Detail::MadeBatch::Gather(_components);
        return root;
    }

    /// What has not been handed over and settled yet is now.
    void Finish() { Detail::MadeBatch::Finish(_batch); }

private:
    Owned<Node> MakeNodes() {
        Owned<Node> root;
        for (const Blueprint::NodePlan& plan : _blueprint.nodes) {
            const Blueprint::NodeFields& fields = plan.body->fields;
            Owned<Node> node = Make<Node>();
            node->name = fields.name;
            // Parents come first in the list, so the parent's layer is already settled here. Only
            // the root falls back to `_layer`.
            node->layer = fields.layer.value_or(root ? _nodes[plan.parent]->layer : _layer);
            node->SetActive(fields.active);
            node->SetLocalPosition(fields.position);
            node->SetLocalRotation(fields.rotation);
            node->SetLocalScale(fields.scale);
            for (const Blueprint::ComponentPlan& component : plan.body->components)
                _components.push_back(&component.type->AddTo(*node));

            _nodes.push_back(node.Get());
            if (root)
                _nodes[plan.parent]->Adopt(std::move(node));
            else
                root = std::move(node);
        }
        return root;
    }

    void SetFields(Component& component, const Blueprint::NodePlan& node, const Blueprint::ComponentPlan& plan) const {
        // Bodies are shared, so their scopes are relative to the node: scope 1 with a
        // `scopeOffset` of 3 is scope 4 of this blueprint.
        for (const Blueprint::FieldValue& value : plan.values)
            SetField(component, *value.field, *value.setting, node.Rebase(value.origin), false);
        for (const ComponentType::Field& field : plan.type->GetFields()) {
            const bool isGiven = std::ranges::count(plan.values, &field, &Blueprint::FieldValue::field) > 0;
            // An unmentioned reference uses its own name as the id: `_target` looks for a node
            // called "target". If there is none, a component reference falls back to the
            // component's own node, while a `Ref<Node>` is an error.
            if (field.isReference && !isGiven)
                SetField(component, field, {Json(field.name)}, node.Rebase(plan.origin), !field.isNodeReference);
        }
    }

    void SetField(Component& component, const ComponentType::Field& field, const Blueprint::Setting& setting,
                  Blueprint::Origin origin, bool mayBeOwnNode) const {
        const auto findNode = [&](std::string_view id) -> Node& {
            // Looked up before "self" is considered, so a node that really has that id wins.
            if (const auto index = _blueprint.FindNode(origin.scope, id))
                return *_nodes[*index];
            if (mayBeOwnNode || id == "self")
                return component.GetNode();
            throw DataError{fmt::format("{}: no node has the id '{}'", field.name, id)};
        };
        try {
            const ReadContext context{.isAuthored = true, .findNode = std::ref(findNode)};
            const Reader reader{setting.value, context, field.name};
            if (!field.readPlain)
                return field.read(reader, component);
            // Stored only once the read succeeds, so after a failure the next instantiation reads
            // the text again.
            if (!setting.plain)
                setting.plain = field.readPlain(reader);
            field.setPlain(setting.plain, component);
        } catch (const DataError& error) {
            throw AssetError{_blueprint.scopes[origin.scope].GetFile(), origin.line, error.what()};
        }
    }

    const Blueprint& _blueprint;
    Layer _layer;
    std::vector<Node*> _nodes;
    std::vector<Component*> _components;
    std::shared_ptr<Detail::MadeBatch> _batch;
};

Node& GetParentOrTop(const Ref<Node>& parent) {
    return parent ? *parent : Scenes::GetActive().GetTop();
}

} // namespace

// A node that is born asleep is handed over at once all the same: whoever instantiates it may use it.
Ref<Node> Template::Instantiate(const Ref<Node>& parent) const {
    Node& under = GetParentOrTop(parent);
    Builder builder{*_blueprint, under.layer};
    const Ref<Node> root = under.Adopt(builder.Build());
    builder.Finish();
    return root;
}

Ref<Node> Template::Instantiate(Vec3 position, Quat rotation, const Ref<Node>& parent) const {
    Node& under = GetParentOrTop(parent);
    Builder builder{*_blueprint, under.layer};
    Owned<Node> root = builder.Build();
    // Placed before adoption, so that hooks which run on waking see the final pose. The root has
    // no parent yet, so `under` does the conversion: with `under` at (10, 0, 0), unrotated and at
    // scale 2, the point (14, 0, 0) becomes (2, 0, 0).
    root->SetLocalPosition(under.InverseTransformPoint(position));
    root->SetLocalRotation(glm::conjugate(under.GetRotation()) * rotation);
    const Ref<Node> adopted = under.Adopt(std::move(root));
    builder.Finish();
    return adopted;
}

Owned<Node> Template::Build() const {
    // There is no `Finish` here: the components hold their batch themselves until they settle. A
    // root without a layer of its own gets the default one.
    return Builder{*_blueprint, {}}.Build();
}

std::optional<std::type_index> Template::FindRootComponent(std::type_index base) const {
    // Answers from the plan alone, without making a node; the first match in the root's component
    // order wins.
    for (const Blueprint::ComponentPlan& component : _blueprint->nodes.front().body->components) {
        if (component.type->IsA(base))
            return component.type->GetType();
    }
    return std::nullopt;
}

} // namespace Engine
