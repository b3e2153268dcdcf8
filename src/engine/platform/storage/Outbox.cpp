#include "engine/platform/storage/Outbox.h"

#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"

#include <fmt/format.h>

#include <fstream>

namespace Engine::Outbox {
namespace {

namespace fs = std::filesystem;

fs::path GetPath(std::string_view channel, std::string_view age = {}) {
    return Application::Get().DataFolder / "outbox" / fmt::format("{}{}.jsonl", channel, age);
}

} // namespace

void Append(std::string_view channel, const Json& record) {
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (Application::Get().DataFolder.empty() || !Files::IsSafeRelativePath(channel) || line.size() > MaxFileBytes)
        return;

    const fs::path path = GetPath(channel);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        fs::create_directories(path.parent_path(), error);
    else if (size + line.size() > MaxFileBytes)
        fs::rename(path, GetPath(channel, ".old"), error);
    if (!error)
        std::ofstream{path, std::ios::app} << line;
}

std::vector<Json> Read(std::string_view channel) {
    std::vector<Json> records;
    for (const fs::path& path : {GetPath(channel, ".old"), GetPath(channel)}) {
        std::ifstream file{path};
        for (std::string line; std::getline(file, line);) {
            // A crash can leave half a line.
            if (Json record = Json::parse(line, nullptr, false); !record.is_discarded())
                records.push_back(std::move(record));
        }
    }
    return records;
}

} // namespace Engine::Outbox
