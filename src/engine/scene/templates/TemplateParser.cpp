/*
 * Turns a template's XML into a `Blueprint` in one pass, appending nodes in document order and
 * setting component and node fields as it meets them. An included template's nodes are appended
 * with their parent and scope indices shifted, and share their bodies with that template until a
 * change here copies one. Theme styles and attributes run through the same setters, where a later
 * value replaces an earlier one. The current line is kept along the way, to be stamped on values
 * and to turn a `DataError` into an `AssetError`.
 */
#include "engine/scene/templates/TemplateParser.h"

#include "engine/assets/Theme.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/templates/Blueprint.h"

#include <pugixml.hpp>

#include <filesystem>
#include <set>

namespace Engine {
namespace {

using Element = pugi::xml_node;
using Tag = TypeRegistry::Tag;

// Text is a child too in pugixml; without this filter it would be read as a tag or a list entry.
std::vector<Element> ListChildElements(Element element) {
    std::vector<Element> children;
    for (const Element child : element.children()) {
        if (child.type() == pugi::node_element)
            children.push_back(child);
    }
    return children;
}

/// The value of a field that is written as an element.
Json ToValue(Element element) {
    const std::vector<Element> children = ListChildElements(element);
    // An element with nothing in it gives an empty string, not an empty object.
    if (children.empty() && !element.first_attribute())
        return element.child_value();
    // One `item` is enough to make a list, and then all child elements become entries, in order
    // and by these same rules.
    if (element.child("item")) {
        Json list = Json::array();
        std::ranges::transform(children, std::back_inserter(list), ToValue);
        return list;
    }
    Json object = Json::object();
    for (const pugi::xml_attribute attribute : element.attributes())
        object[attribute.name()] = attribute.value();
    // Children come after the attributes, so a child replaces an attribute of the same name.
    for (const Element child : children)
        object[child.name()] = ToValue(child);
    return object;
}

class Parser {
public:
    // Scope 0 is this template's own. It shares its id table with `_ownScope`, so ids found later
    // show up in the blueprint. Both strings are held by reference and must outlive the parser.
    Parser(const std::string& path, const std::string& xml) : _path(path), _xml(xml) {
        _ownScope->file = path;
        _blueprint.scopes.push_back({.ids = _ownScope});
    }

    Blueprint Parse() {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(_xml.data(), _xml.size()); !result)
            throw AssetError{_path, GetLineAt(result.offset), result.description()};
        try {
            const Element root = document.document_element();
            // The root's parent is 0, which is its own index.
            ParseNode(root, GetTag(root), 0);
            // "screens/Settings" names its root "Settings". If the root came from another
            // template, this replaces the name it had there.
            if (!root.attribute("id") && !root.attribute("name"))
                Edit(0).fields.name = std::filesystem::path{_path}.stem();
        } catch (const DataError& error) {
            throw AssetError{_path, _line, error.what()};
        }
        ShrinkToFit();
        return std::move(_blueprint);
    }

private:
    /// A node that attributes are being applied to, and the scope in which their "id.field" names are looked up.
    struct Target {
        std::size_t node;
        std::optional<std::size_t> includedScope;
    };

    // Lines count from 1: with two newlines before the offset, the result is 3.
    int GetLineAt(std::ptrdiff_t offset) const {
        const auto before = std::string_view{_xml}.substr(0, static_cast<std::size_t>(offset));
        return 1 + static_cast<int>(std::ranges::count(before, '\n'));
    }

    Blueprint::Origin Here() const { return {.line = _line}; }

    // Moves the current line first, so that an unknown tag is reported where it stands.
    const Tag& GetTag(Element element) {
        _line = GetLineAt(element.offset_debug());
        const Tag* tag = TypeRegistry::Get().FindTag(element.name());
        if (!tag)
            throw DataError{fmt::format("unknown tag <{}>", element.name())};
        return *tag;
    }

    // Adds one node or a whole included tree, then applies the id, the default style, the
    // attributes and the children. The order decides who wins: a `name` attribute replaces the
    // name taken from the id, and an attribute replaces the default style.
    void ParseNode(Element element, const Tag& tag, std::size_t parent) {
        if (!tag.makesNode)
            throw DataError{fmt::format("<{}> is a component, and has to stand inside a node", element.name())};

        const std::string id = element.attribute("id").value();
        const bool isInclude = std::string_view{element.name()} == "Include";
        const std::string included = isInclude ? element.attribute("template").value() : tag.templateName;
        // This is the index that the next node will get, so it has to be taken before anything is
        // appended. The same goes for the scope index below.
        Target target{_blueprint.nodes.size(), std::nullopt};
        std::size_t slot = target.node;
        if (isInclude || !included.empty()) {
            target.includedScope = _blueprint.scopes.size();
            slot = AddIncluded(included, id, parent);
        } else {
            AddNode(element.name(), tag, parent);
        }
        // Styles are looked up by tag, so a tag that stands for a template puts its own name on
        // the included root. An `Include` leaves the root's tag alone.
        if (!isInclude && GetBody(target.node).tag != element.name())
            Edit(target.node).tag = element.name();
        if (!id.empty())
            Name(target.node, id);
        // If the root is an include whose slot lies deeper, that slot serves this template too,
        // until an element further down claims it.
        if (element.attribute("slot").as_bool() || (target.node == 0 && slot != 0))
            _blueprint.slot = slot;

        // The default style is optional, while `ApplyStyle` throws if a style is missing, hence
        // the check.
        if (!isInclude && Assets::Get<Theme>().FindStyle(element.name(), "default"))
            ApplyStyle(target, "default");
        ApplyAttributes(target, element);
        for (const Element child : ListChildElements(element))
            ParseChild(child, target, slot);
    }

    // A registered tag is read as a tag even if a component has a field of that name. Other names
    // are tried as fields, and fail in `GetTag` if no component has them. Child nodes go under
    // `slot`, but fields and components stay on the node itself.
    void ParseChild(Element child, const Target& target, std::size_t slot) {
        _line = GetLineAt(child.offset_debug());
        if (!TypeRegistry::Get().FindTag(child.name()) &&
            TrySetComponentField(target.node, child.name(), ToValue(child)))
            return;
        if (const Tag& tag = GetTag(child); tag.makesNode)
            ParseNode(child, tag, slot);
        else
            ParseComponent(child, *tag.components.front(), target);
    }

    void ParseComponent(Element element, const ComponentType& type, const Target& target) {
        // Inside an include, naming a component that the included root has already changes that one.
        auto& components = Edit(target.node).components;
        // Scope 0 marks a component written in this template, so naming one twice on a plain node
        // makes two. `Edit` has to come first: an included component may have scope 0 in its own
        // template, and gets its scope here only as the body is copied.
        auto plan = std::ranges::find_if(
            components, [&](const auto& each) { return each.type == &type && each.origin.scope != 0; });
        if (plan == components.end())
            plan = components.insert(plan, {&type, Here(), {}});

        const auto set = [&](std::string_view name, const Json& value) {
            if (!TrySetField(*plan, name, value))
                throw DataError{fmt::format("<{}> has no field '{}'", element.name(), name)};
        };
        for (const pugi::xml_attribute attribute : element.attributes())
            set(attribute.name(), attribute.value());
        for (const Element child : ListChildElements(element)) {
            _line = GetLineAt(child.offset_debug());
            set(child.name(), ToValue(child));
        }
    }

    void AddNode(std::string name, const Tag& tag, std::size_t parent) {
        auto body = std::make_shared<Blueprint::NodeBody>();
        body->tag = name;
        body->fields.name = std::move(name);
        for (const ComponentType* type : tag.components)
            body->components.push_back({type, Here(), {}});
        // The plan owns the body on the heap, so this pointer stays valid while `nodes` grows.
        // Both lists need an entry for each node.
        _ownBodies.push_back(body.get());
        _blueprint.nodes.push_back({.parent = parent, .body = std::move(body)});
    }

    // For reading only, as the body may belong to an included template. Checking here before
    // calling `Edit` avoids needless copies.
    const Blueprint::NodeBody& GetBody(std::size_t node) const { return *_blueprint.nodes[node].body; }

    /// The node's own body, copied from the included template's on the first change, with its scopes made this
    /// template's.
    Blueprint::NodeBody& Edit(std::size_t node) {
        if (Blueprint::NodeBody* own = _ownBodies[node])
            return *own;
        Blueprint::NodePlan& plan = _blueprint.nodes[node];
        auto body = std::make_shared<Blueprint::NodeBody>(*plan.body);
        for (Blueprint::ComponentPlan& component : body->components) {
            component.origin = plan.Rebase(component.origin);
            for (Blueprint::FieldValue& value : component.values)
                value.origin = plan.Rebase(value.origin);
        }
        // The origins now use this template's numbering; an offset left here would be applied to
        // them a second time.
        plan.scopeOffset = 0;
        _ownBodies[node] = body.get();
        plan.body = std::move(body);
        return *_ownBodies[node];
    }

    /// A template lasts for the run, and the lists that grew as it was read have room for about as much again.
    void ShrinkToFit() {
        // A null entry is a body still shared with its own template, which must not be touched.
        for (Blueprint::NodeBody* body : _ownBodies) {
            if (!body)
                continue;
            for (Blueprint::ComponentPlan& component : body->components)
                component.values.shrink_to_fit();
            body->components.shrink_to_fit();
        }
        _blueprint.nodes.shrink_to_fit();
        _blueprint.scopes.shrink_to_fit();
    }

    /// Copies another template in, and returns the node that takes further children.
    std::size_t AddIncluded(const std::string& name, const std::string& id, std::size_t parent) {
        const Template* source = Assets::Find<Template>(name);
        if (!source)
            throw DataError{Assets::Detail::DescribeMissing(typeid(Template), name)};
        const std::size_t firstNode = _blueprint.nodes.size();
        const std::size_t firstScope = _blueprint.scopes.size();

        for (Blueprint::NodePlan node : source->GetBlueprint().nodes) {
            // The included root hangs under `parent` and the others shift: with 5 nodes already
            // here, an inner parent of 2 becomes 7.
            node.parent = _blueprint.nodes.size() == firstNode ? parent : node.parent + firstNode;
            node.scopeOffset += firstScope;
            _blueprint.nodes.push_back(std::move(node));
            _ownBodies.push_back(nullptr);
        }
        for (Blueprint::Scope scope : source->GetBlueprint().scopes) {
            // The included template's outermost scope gets this template's scope 0 around it; the
            // scopes nested in it shift along.
            scope.outer = scope.outer ? *scope.outer + firstScope : 0;
            scope.firstNode += firstNode;
            _blueprint.scopes.push_back(std::move(scope));
        }
        // Inside an include called "halo", "ring" becomes "halo.ring"; without an id it stays
        // "ring". An existing entry is kept, so the first of two includes wins and an id written
        // in this template is not displaced.
        for (const auto& [innerId, node] : _blueprint.scopes[firstScope].ids->nodesById)
            _ownScope->nodesById.try_emplace(id.empty() ? innerId : id + "." + innerId, node + firstNode);
        return source->GetBlueprint().slot + firstNode;
    }

    void Name(std::size_t node, const std::string& id) {
        // Only ids written in this template can clash. One that came up from an include may be
        // used again, and then means the node named here.
        if (!_ownIds.insert(id).second)
            throw DataError{fmt::format("the id '{}' is used twice", id)};
        _ownScope->nodesById[id] = node;
        if (GetBody(node).fields.name != id)
            Edit(node).fields.name = id;
    }

    void ApplyAttributes(const Target& target, Element element) {
        Json attributes = Json::object();
        for (const pugi::xml_attribute attribute : element.attributes())
            attributes[attribute.name()] = attribute.value();
        // `ParseNode` has dealt with these; left in, they would be taken for fields.
        for (const char* structural : {"id", "slot", "template"})
            attributes.erase(structural);
        Apply(target, attributes);
    }

    void ApplyStyle(const Target& target, const std::string& name) {
        constexpr int LongestChain = 16;
        const std::string tag = GetBody(target.node).tag;
        const Json* style = Assets::Get<Theme>().FindStyle(tag, name);
        if (!style || !style->is_object())
            throw DataError{fmt::format("the theme has no style '{}' for <{}>", name, tag)};
        // A style can name another style, which comes back here through `Apply`. A loop would
        // never end, so the 17th nested style fails.
        if (++_styleDepth > LongestChain)
            throw DataError{fmt::format("the style '{}' begins from itself", name)};
        Apply(target, *style);
        --_styleDepth;
    }

    /// Styles first, wherever they stand, so that the other attributes win.
    void Apply(const Target& target, const Json& attributes) {
        for (const bool styles : {true, false}) {
            for (const auto& [name, value] : attributes.items()) {
                if ((name == "style" || name.ends_with(".style")) == styles)
                    Apply(target, name, value);
            }
        }
    }

    void Apply(const Target& target, const std::string& name, const Json& value) {
        // The split is at the last dot: "halo.ring.color" sets `color` on the node "halo.ring".
        if (const std::size_t dot = name.rfind('.'); dot != std::string::npos)
            return Apply(FindInner(target, name.substr(0, dot)), name.substr(dot + 1), value);
        if (name == "style" && value.is_string())
            return ApplyStyle(target, value.get<std::string>());
        // Components come before the node, so a component's field hides a node field of the same
        // name.
        if (!TrySetComponentField(target.node, name, value))
            ReadInto(Reader{Json{{name, value}}, {.isAuthored = true}}, Edit(target.node).fields);
    }

    Target FindInner(const Target& target, const std::string& id) const {
        const auto node = target.includedScope ? _blueprint.FindNode(*target.includedScope, id) : std::nullopt;
        if (!node)
            throw DataError{fmt::format("no included node has the id '{}'", id)};
        // The scope is kept, so dotted names in a style of the inner node are still looked up from
        // the include's top.
        return {*node, target.includedScope};
    }

    /// The last of the node's components that has the field takes it.
    bool TrySetComponentField(std::size_t node, std::string_view name, const Json& value) {
        const auto& components = GetBody(node).components;
        const auto plan = std::ranges::find_if(components.rbegin(), components.rend(),
                                               [&](const auto& each) { return each.type->FindField(name) != nullptr; });
        if (plan == components.rend())
            return false;
        // Turns the reverse position into an index: for the middle one of three the distance is 2,
        // giving 1. An iterator would not do, since `Edit` may replace the body with a copy.
        const auto index = static_cast<std::size_t>(std::distance(plan, components.rend())) - 1;
        return TrySetField(Edit(node).components[index], name, value);
    }

    bool TrySetField(Blueprint::ComponentPlan& plan, std::string_view name, const Json& value) const {
        const ComponentType::Field* field = plan.type->FindField(name);
        if (!field)
            return false;
        // A field holds one value at most, and the new one brings its own origin, so a value set
        // here no longer counts as the included template's.
        std::erase_if(plan.values, [field](const auto& earlier) { return earlier.field == field; });
        plan.values.push_back({field, std::make_shared<const Blueprint::Setting>(value), Here()});
        return true;
    }

    const std::string& _path;
    const std::string& _xml;
    Blueprint _blueprint;
    std::shared_ptr<Blueprint::ScopeIds> _ownScope = std::make_shared<Blueprint::ScopeIds>();
    /// For each node, its body if this template made or copied it, or null while it is an included one's.
    std::vector<Blueprint::NodeBody*> _ownBodies;
    // Kept apart from `nodesById`, which also holds ids from includes.
    std::set<std::string> _ownIds;
    int _line = 1;
    int _styleDepth = 0;
};

} // namespace

Owned<Template> ParseTemplate(const std::string& path, const std::string& xml) {
    return Make<Template>(std::make_shared<const Blueprint>(Parser{path, xml}.Parse()));
}

} // namespace Engine
