/*
 * Keeps every loaded asset, on one Shelf per type inside a Library that the runtime holds. The
 * Detail functions pick the shelf by type index, and the shelf answers from its map or has its
 * source load the asset at the first request. Reading one asset can ask for others, so a shelf may
 * be entered again in the middle of its own Load. A type has to go through AddSource before it is
 * looked up, or GetShelf throws.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetSource.h"
#include "engine/base/TypeName.h"
#include "engine/runtime/Runtime.h"

#include <map>
#include <set>

namespace Engine::Assets {
namespace {

/// The assets of one type.
class Shelf {
public:
    explicit Shelf(std::unique_ptr<AssetSource> source) : _source(std::move(source)) {}

    std::vector<std::string> ListNames() const { return _source->ListNames(); }

    // Also finds an asset that is still being read: if A refers to B and B to A, the second
    // request for A gets the pointer stored by `keep`. A missing name is not remembered, so the
    // source is asked again next time.
    const Asset* Find(std::string_view name) {
        if (const auto loaded = _byName.find(name); loaded != _byName.end())
            return loaded->second;
        const std::string key{name};
        return _source->Contains(key) ? Load(key) : nullptr;
    }

    // Only a hit is cached. With no names or several, the result is null and the next call counts
    // them again.
    const Asset* FindOnly() {
        if (!_only) {
            const auto names = ListNames();
            _only = names.size() == 1 ? Find(names.front()) : nullptr;
        }
        return _only;
    }

private:
    const Asset* Load(const std::string& name) {
        // Find returns early once `keep` has run, so a name is met twice here only if its asset is
        // needed before it was handed over. Throwing outside the `try` leaves the entry for the
        // outer load to remove.
        if (!_loading.insert(name).second)
            throw AssetError{fmt::format("'{}' includes itself", name)};
        try {
            _source->Load(name, [&](Owned<Asset> asset) {
                asset->SetAssetName(name);
                _byName[name] = asset.Get();
                _assets.push_back(std::move(asset));
            });
        } catch (...) {
            // The half-read asset stays owned, since another may point at it by now, but nobody finds it again.
            _byName.erase(name);
            _loading.erase(name);
            throw;
        }
        _loading.erase(name);
        // Throws if the source returned without ever calling `keep`.
        return _byName.at(name);
    }

    std::unique_ptr<AssetSource> _source;
    // Nothing is taken out of here, so pointers handed out stay good as long as the shelf; growing
    // the vector moves the owners, not the assets.
    std::vector<Owned<Asset>> _assets;
    std::map<std::string, const Asset*, std::less<>> _byName;
    std::set<std::string> _loading;
    const Asset* _only = nullptr;
};

struct Library : Object {
    std::map<std::type_index, Shelf> shelves;
};

Shelf& GetShelf(std::type_index type) {
    auto& shelves = System<Library>().shelves;
    const auto shelf = shelves.find(type);
    if (shelf == shelves.end())
        throw AssetError{fmt::format("{} is not a registered type of asset", FullTypeName(type))};
    return shelf->second;
}

} // namespace

void Detail::AddSource(std::type_index type, std::unique_ptr<AssetSource> source) {
    if (!System<Library>().shelves.try_emplace(type, std::move(source)).second)
        throw std::logic_error{fmt::format("{} is registered twice", FullTypeName(type))};
}

const Asset* Detail::Find(std::type_index type, std::string_view name) {
    return GetShelf(type).Find(name);
}

const Asset& Detail::Get(std::type_index type, std::string_view name) {
    if (const Asset* asset = Find(type, name))
        return *asset;
    throw AssetError{DescribeMissing(type, name)};
}

const Asset& Detail::GetOnly(std::type_index type) {
    if (const Asset* asset = GetShelf(type).FindOnly())
        return *asset;
    throw AssetError{fmt::format("there is not exactly one {}", ShortTypeName(type))};
}

std::vector<std::string> Detail::ListNames(std::type_index type) {
    return GetShelf(type).ListNames();
}

std::string Detail::DescribeMissing(std::type_index type, std::string_view name) {
    return fmt::format("there is no {} named '{}'", ShortTypeName(type), name);
}

std::vector<std::string> LoadAll() {
    // A set, because one broken asset breaks all that refer to it in the same words.
    std::set<std::string> problems;
    const auto attempt = [&](const auto& load) {
        try {
            load();
        } catch (const std::exception& error) {
            problems.insert(error.what());
        }
    };
    for (auto& [type, shelf] : System<Library>().shelves) {
        // The outer attempt catches a source that cannot list its names, the inner one a single
        // broken asset, so the remaining assets and types still get their turn.
        attempt([&] {
            for (const std::string& name : shelf.ListNames())
                attempt([&] { shelf.Find(name); });
        });
    }
    return {problems.begin(), problems.end()};
}

} // namespace Engine::Assets
