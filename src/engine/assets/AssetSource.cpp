/*
 * Supplies assets from three kinds of place: the members of one JSON file, one file as a whole, or
 * a folder with a file for each asset. JSON goes through ReadJsonFile, which parses the text and
 * lends a Reader to a callback, while LocateErrors adds file and line to a DataError. No source
 * holds on to a loaded asset, which goes to `keep`; the table alone remembers something, its
 * parsed JSON.
 */
#include "engine/assets/AssetSource.h"

#include "engine/assets/AssetFiles.h"

#include <optional>

namespace Engine {
namespace {

const ReadContext Authored{.isAuthored = true};

// The text is read a second time, on failure only, to match the error's path within the JSON to a
// line. Exceptions that are not a DataError pass through unchanged.
void LocateErrors(const std::string& path, const std::function<void()>& read) {
    try {
        read();
    } catch (const DataError& error) {
        throw AssetError{path, FindJsonLine(AssetFiles::Read(path), error.GetPath()), error.what()};
    }
}

class TableSource : public AssetSource {
public:
    TableSource(std::string path, JsonAssetLoader load) : _path(std::move(path)), _load(load) {}

    std::vector<std::string> ListNames() override {
        std::vector<std::string> names;
        for (const auto& row : GetRows().items())
            names.push_back(row.key());
        return names;
    }

    bool Contains(const std::string& name) override { return GetRows().contains(name); }

    void Load(const std::string& name, const Keep& keep) override {
        LocateErrors(_path, [&] { _load(Reader{GetRows().at(name), Authored, name}, keep); });
    }

private:
    // Null stands for "not read yet". If reading throws, `_rows` stays null and the next call
    // tries the file again, whereas an empty table `{}` is not null and is read once.
    const Json& GetRows() {
        if (_rows.is_null()) {
            ReadJsonFile(_path, [this](const Reader& reader) {
                if (!reader.GetJson().is_object())
                    reader.Fail("a table is an object with a member for each row");
                _rows = reader.GetJson();
            });
        }
        return _rows;
    }

    std::string _path;
    JsonAssetLoader _load;
    Json _rows;
};

class SingleSource : public AssetSource {
public:
    SingleSource(std::string path, JsonAssetLoader load) : _path(std::move(path)), _load(load) {}

    // The name comes from the path alone, so a missing file comes to light only in Load. For
    // "data/ball_settings.json" it is "ball_settings".
    std::vector<std::string> ListNames() override { return {GetName()}; }
    bool Contains(const std::string& name) override { return name == GetName(); }

    void Load(const std::string&, const Keep& keep) override {
        ReadJsonFile(_path, [&](const Reader& reader) { _load(reader, keep); });
    }

private:
    std::string GetName() const { return std::filesystem::path{_path}.stem(); }

    std::string _path;
    JsonAssetLoader _load;
};

class FolderSource : public AssetSource {
public:
    using LoadFile = std::function<void(const std::string& path, const Keep& keep)>;

    FolderSource(std::string folder, std::string extension, LoadFile load)
        : _folder(std::move(folder)), _extension(std::move(extension)), _load(std::move(load)) {}

    std::vector<std::string> ListNames() override { return AssetFiles::ListNames(_folder, _extension); }
    // The parts are joined as they are, so the folder has to end in a slash: "models/" +
    // "cars/red" + ".json" gives "models/cars/red.json".
    bool Contains(const std::string& name) override { return AssetFiles::Exists(_folder + name + _extension); }
    void Load(const std::string& name, const Keep& keep) override { _load(_folder + name + _extension, keep); }

private:
    std::string _folder;
    std::string _extension;
    LoadFile _load;
};

} // namespace

std::unique_ptr<AssetSource> MakeTableSource(std::string path, JsonAssetLoader load) {
    return std::make_unique<TableSource>(std::move(path), load);
}

std::unique_ptr<AssetSource> MakeSingleSource(std::string path, JsonAssetLoader load) {
    return std::make_unique<SingleSource>(std::move(path), load);
}

std::unique_ptr<AssetSource> MakeFolderSource(std::string folder, JsonAssetLoader load) {
    return std::make_unique<FolderSource>(std::move(folder), ".json", [load](const auto& path, const auto& keep) {
        ReadJsonFile(path, [&](const Reader& reader) { load(reader, keep); });
    });
}

// Here `load` returns a finished asset before `keep` sees it, so unlike the JSON sources this one
// cannot serve assets that refer to each other in a circle.
std::unique_ptr<AssetSource> MakeFolderSource(std::string folder, std::string extension, FileAssetLoader load) {
    return std::make_unique<FolderSource>(
        std::move(folder), std::move(extension),
        [load = std::move(load)](const auto& path, const auto& keep) { keep(load(path, AssetFiles::Read(path))); });
}

// The parsed JSON lasts only until `read` returns, so a callback has to copy what it wants to
// keep, as the table does with its rows.
void ReadJsonFile(const std::string& path, const std::function<void(const Reader&)>& read) {
    LocateErrors(path, [&] { read(Reader{ParseJson(AssetFiles::Read(path)), Authored}); });
}

} // namespace Engine
