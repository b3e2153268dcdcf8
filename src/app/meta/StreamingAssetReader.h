#pragma once

#include "app/Prelude.h"
#include "engine/assets/AssetFiles.h"

namespace App::StreamingAssetReader {

/// A file that ships with the game. One that cannot be read is logged, and gives empty text.
inline std::string ReadFile(std::string_view filePath) {
    try {
        return AssetFiles::Read(filePath);
    } catch (const std::runtime_error& error) {
        Log::Error("Failed to read file: {}, Error: {}", filePath, error.what());
        return {};
    }
}

} // namespace App::StreamingAssetReader
