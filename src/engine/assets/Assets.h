#pragma once

#include "engine/assets/Asset.h"
#include "engine/data/Codec.h"
#include "engine/data/PlainValue.h"

#include <typeindex>

namespace Engine {

class AssetSource;

/// Finds assets by type and name, and loads them the first time. `T` is a type as it was given to the `TypeRegistry`.
/// A broken asset throws `AssetError`.
namespace Assets {

namespace Detail {
void AddSource(std::type_index type, std::unique_ptr<AssetSource> source);
const Asset* Find(std::type_index type, std::string_view name);
const Asset& Get(std::type_index type, std::string_view name);
const Asset& GetOnly(std::type_index type);
std::vector<std::string> ListNames(std::type_index type);
std::string DescribeMissing(std::type_index type, std::string_view name);
} // namespace Detail

/// Null if there is none of that name.
template <class T>
const T* Find(std::string_view name) {
    return static_cast<const T*>(Detail::Find(typeid(T), name));
}

template <class T>
const T& Get(std::string_view name) {
    return static_cast<const T&>(Detail::Get(typeid(T), name));
}

/// The only one of its type, such as a database or a set of settings.
template <class T>
const T& Get() {
    return static_cast<const T&>(Detail::GetOnly(typeid(T)));
}

/// A table's rows in their order; a folder's files by name.
template <class T>
std::vector<const T*> GetAll() {
    std::vector<const T*> all;
    for (const std::string& name : Detail::ListNames(typeid(T)))
        all.push_back(&Get<T>(name));
    return all;
}

/// Loads every asset of every type, and returns what is wrong with them.
std::vector<std::string> LoadAll();

} // namespace Assets

/// The first of a database's assets whose `key` is `value`, or null.
template <class T, class Key>
const T* FindAsset(const std::vector<const T*>& assets, Key key, std::string_view value) {
    const auto found = std::ranges::find(assets, value, key);
    return found == assets.end() ? nullptr : *found;
}

/// An asset lives for the run, so the one that a name finds can be kept.
template <std::derived_from<Asset> T>
struct IsPlainValue<const T*> : std::true_type {};

template <class T>
struct Codec<const T*> {
    static void Read(const Reader& reader, const T*& asset) {
        asset = reader.IsNothing() ? nullptr : Assets::Find<T>(reader.AsText());
        if (!asset && !reader.IsNothing())
            reader.Fail(Assets::Detail::DescribeMissing(typeid(T), reader.AsText()));
    }
    static Json Write(const T* asset) { return asset ? Json(asset->GetAssetName()) : Json{}; }
};

} // namespace Engine
