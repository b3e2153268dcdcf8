#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Kinds.h"
#include "engine/scene/templates/ComponentType.h"

namespace Engine {

/// Teaches the engine the classes that data may name. Each folder of the game has one `Register...Types` function that
/// lists its own, which is also the one place where their fields' conversions are compiled.
class TypeRegistry : public Object {
public:
    /// What an XML tag stands for.
    struct Tag {
        /// False for a component, which attaches to the node whose element it stands in.
        bool makesNode = false;
        std::vector<const ComponentType*> components;
        /// The template that the tag is short for, if any.
        std::string templateName;
    };

    static TypeRegistry& Get() { return System<TypeRegistry>(); }

    /// Components, each written as a tag with its class's name.
    template <class... Types>
    void AddComponents() {
        (AddComponent<Types>(ShortTypeName(typeid(Types))), ...);
    }

    /// A component under another name, for when two classes share theirs.
    template <class T>
    void AddComponent(const std::string& tag) {
        AddTag(tag, {.components = {&ComponentType::Of<T>()}});
    }

    /// A tag that makes a child node with these components. Its attributes go to the last of them that has the field.
    template <class... Types>
    void AddElement(const std::string& tag) {
        AddTag(tag, {.makesNode = true, .components = {&ComponentType::Of<Types>()...}});
    }

    /// A tag that is short for including a template.
    void AddTemplateElement(const std::string& tag, std::string templateName);

    /// Assets that are the members of one JSON file: "data/gear.json".
    template <class T>
    void AddTable(std::string path) {
        AddAssets<T>(MakeTableSource(std::move(path), LoadJsonAsset<T>));
    }

    /// An asset that is the only one of its type: "data/ball_settings.json".
    template <class T>
    void AddSingle(std::string path) {
        AddAssets<T>(MakeSingleSource(std::move(path), LoadJsonAsset<T>));
    }

    /// Assets that have a JSON file each: "models/".
    template <class T>
    void AddFolder(std::string folder) {
        AddAssets<T>(MakeFolderSource(std::move(folder), LoadJsonAsset<T>));
    }

    /// Assets from anywhere else.
    template <std::derived_from<Asset> T>
    void AddAssets(std::unique_ptr<AssetSource> source) {
        Assets::Detail::AddSource(typeid(T), std::move(source));
    }

    /// Lets data say `"kind": tag` for a `T` where a `Base` is wanted.
    template <class Base, class T>
    void AddKind(std::string tag) {
        System<Kinds<Base>>().template Add<T>(std::move(tag));
    }

    const Tag* FindTag(std::string_view tag) const;

private:
    template <class T>
    static void LoadJsonAsset(const Reader& reader, const AssetSource::Keep& keep) {
        if constexpr (!std::is_abstract_v<T>) {
            if (System<Kinds<T>>().IsEmpty() || !reader.GetJson().contains("kind")) {
                Owned<T> asset = Make<T>();
                T& fields = *asset;
                keep(std::move(asset));
                return ReadInto(reader, fields);
            }
        }
        System<Kinds<T>>().Read(reader, keep);
    }

    void AddTag(const std::string& name, Tag tag);

    std::map<std::string, Tag, std::less<>> _tags;
};

} // namespace Engine
