/*
 * Keeps a short log of JSON records for each channel in at most two files, the current one and an
 * older one. `Append` moves the current file aside when the next line would not fit, and `Read`
 * joins the two again.
 */
#include "engine/platform/storage/Outbox.h"

#include "engine/platform/storage/FileDescriptor.h"
#include "engine/platform/storage/Files.h"
#include "engine/runtime/Application.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <sstream>

namespace Engine::Outbox {
namespace {

namespace fs = std::filesystem;

fs::path GetPath(std::string_view channel, std::string_view age = {}) {
    return Application::Get().DataFolder / "outbox" / fmt::format("{}{}.jsonl", channel, age);
}

} // namespace

void Append(std::string_view channel, const Json& record) {
    // Without indentation, and with line breaks inside strings escaped, a record is exactly one
    // line, which `Read` relies on. Invalid UTF-8 is replaced rather than thrown on.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (Application::Get().DataFolder.empty() || !Files::IsSafeRelativePath(channel) || line.size() > MaxFileBytes)
        return;

    const fs::path path = GetPath(channel);
    std::error_code error;
    // An error here mostly means that there is no file yet; creating the folder then resets
    // `error`. Otherwise the size decides: at 262,000 bytes a line of 200 would pass the limit of
    // 262,144, so the file is renamed and the line starts a new one.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        fs::create_directories(path.parent_path(), error);
    else if (size + line.size() > MaxFileBytes)
        fs::rename(path, GetPath(channel, ".old"), error);
    if (error)
        return;
    // Never through a link, which could lead out of the data folder.
    const FileDescriptor file{open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (file.IsOpen())
        file.WriteAll(line);
}

std::vector<Json> Read(std::string_view channel) {
    std::vector<Json> records;
    // The older file comes first, which keeps the records in the order they were appended.
    for (const fs::path& path : {GetPath(channel, ".old"), GetPath(channel)}) {
        std::optional<std::string> text;
        try {
            text = Files::ReadOwn(path, MaxFileBytes + 1);
        } catch (const FileError&) {
            continue; // as if it were not there
        }
        std::istringstream file{text.value_or("")};
        for (std::string line; std::getline(file, line);) {
            // A crash can leave half a line.
            if (Json record = Json::parse(line, nullptr, false); !record.is_discarded())
                records.push_back(std::move(record));
        }
    }
    return records;
}

} // namespace Engine::Outbox
