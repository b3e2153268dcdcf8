#pragma once

#include "engine/base/Object.h"
#include "engine/data/Describe.h"

#include <stdexcept>
#include <string>

namespace Engine {

/// Something authored: a table's row, a model, a template. Loaded on first use, const, and kept for the whole run, so
/// a plain `const T*` is the way to refer to one. In data such a field holds the asset's name.
class Asset : public Object {
public:
    const std::string& GetAssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

private:
    std::string _assetName;

    DESCRIBE(Asset, ())
};

/// A broken or missing asset. The message begins with the file and line, where there is one.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    AssetError(std::string_view file, int line, std::string_view problem);
};

} // namespace Engine
