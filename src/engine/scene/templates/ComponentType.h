#pragma once

#include "engine/data/Codec.h"
#include "engine/data/PlainValue.h"
#include "engine/scene/Node.h"

#include <typeindex>

namespace Engine {

/// What a template has to know of a component's class: how to make one and how to set its fields by name.
class ComponentType {
public:
    struct Field {
        /// Without a leading underscore.
        std::string_view name;
        /// A single `Ref`, which a template binds even when it does not mention the field.
        bool isReference;
        /// A `Ref<Node>`.
        bool isNodeReference;
        std::function<void(const Reader&, Component&)> read;
        /// For a field of a plain type, which a template reads once for all its instances: the value apart from any
        /// component, and how a component takes it. Null for the others.
        PlainValue (*readPlain)(const Reader&) = nullptr;
        std::function<void(const PlainValue&, Component&)> setPlain;
    };

    template <std::derived_from<Component> T>
    static const ComponentType& Of() {
        static_assert(Described<T>, "A component that templates use needs a DESCRIBE of its own, even with no fields");
        static const ComponentType type{std::type_identity<T>{}};
        return type;
    }

    std::type_index GetType() const { return _lineage.front(); }
    /// Whether it is that class, or has it among its described bases.
    bool IsA(std::type_index type) const { return std::ranges::find(_lineage, type) != _lineage.end(); }

    Component& AddTo(Node& node) const { return _addTo(node); }

    const std::vector<Field>& GetFields() const { return _fields; }
    const Field* FindField(std::string_view name) const {
        const auto field = std::ranges::find(_fields, WithoutUnderscore(name), &Field::name);
        return field == _fields.end() ? nullptr : &*field;
    }

private:
    template <class>
    static constexpr bool IsRef = false;
    template <class T>
    static constexpr bool IsRef<Ref<T>> = true;

    template <class T>
    explicit ComponentType(std::type_identity<T>)
        : _addTo([](Node& node) -> Component& { return *node.AddComponent<T>(); }) {
        AddLineage<T>();
        ForEachField<T>([this]<class Value, class Class>(std::string_view name, Value Class::* member) {
            Field& field = _fields.emplace_back(WithoutUnderscore(name), IsRef<Value>, std::is_same_v<Value, Ref<Node>>,
                                                [member](const Reader& reader, Component& component) {
                                                    ReadField(reader, static_cast<T&>(component).*member);
                                                });
            if constexpr (PlainType<Value>) {
                field.readPlain = [](const Reader& reader) {
                    Value value{};
                    ReadField(reader, value);
                    return PlainValue::Of(std::move(value));
                };
                field.setPlain = [member](const PlainValue& value, Component& component) {
                    static_cast<T&>(component).*member = value.Get<Value>();
                };
            }
        });
    }

    template <class T>
    void AddLineage() {
        _lineage.emplace_back(typeid(T));
        boost::mp11::mp_for_each<boost::describe::describe_bases<T, boost::describe::mod_any_access>>(
            [&]<class Base>(Base) { this->AddLineage<typename Base::type>(); });
    }

    Component& (*_addTo)(Node&);
    std::vector<std::type_index> _lineage;
    std::vector<Field> _fields;
};

} // namespace Engine
