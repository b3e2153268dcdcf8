#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Owned.h"
#include "engine/data/Reader.h"

#include <functional>
#include <memory>

namespace Engine {

/// Where the assets of one type come from.
class AssetSource {
public:
    /// Takes ownership of an asset that is about to be filled in.
    using Keep = std::function<void(Owned<Asset>)>;

    virtual ~AssetSource() = default;

    virtual std::vector<std::string> ListNames() = 0;
    virtual bool Contains(const std::string& name) = 0;
    /// Hands the asset to `keep` before reading what it refers to, so that assets can refer to each other in a circle.
    virtual void Load(const std::string& name, const Keep& keep) = 0;
};

/// Makes an asset from its JSON, hands it to `keep`, and reads its fields.
using JsonAssetLoader = void (*)(const Reader& reader, const AssetSource::Keep& keep);
/// Makes an asset from its file's path and contents.
using FileAssetLoader = std::function<Owned<Asset>(const std::string& path, const std::string& contents)>;

/// One JSON file whose members are the assets.
std::unique_ptr<AssetSource> MakeTableSource(std::string path, JsonAssetLoader load);
/// One JSON file that is the only asset of its type.
std::unique_ptr<AssetSource> MakeSingleSource(std::string path, JsonAssetLoader load);
/// A JSON file an asset, named by its path below the folder.
std::unique_ptr<AssetSource> MakeFolderSource(std::string folder, JsonAssetLoader load);
/// The same for files of another format.
std::unique_ptr<AssetSource> MakeFolderSource(std::string folder, std::string extension, FileAssetLoader load);

/// Parses an authored JSON file and calls `read` with it. A `DataError` comes out as an `AssetError` with the line.
void ReadJsonFile(const std::string& path, const std::function<void(const Reader&)>& read);

} // namespace Engine
