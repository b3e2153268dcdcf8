/*
 * Unpacks a zip archive held in memory into a map from path to content. Read walks the directory
 * and checks each file's path and declared size before ReadEntry allocates and unpacks it. One bad
 * entry fails the whole archive.
 */
#include "engine/net/codecs/Zip.h"

#include "engine/platform/storage/Files.h"

#include <zip.h>

#include <memory>

namespace Engine::Zip {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(std::string_view bytes) {
    // The zero tells libzip not to take over the buffer, so bytes must outlive the archive.
    zip_source_t* const source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source && !bytes.empty() ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr,
                    zip_discard);
    if (!archive) {
        // Only a successful open takes over the source; after a failure it still has to be freed
        // here.
        zip_source_free(source);
        throw CodecError("Not a zip archive");
    }
    return archive;
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    std::string content(entry.size, '\0');
    char beyond = 0; // the checksum is only compared by a read at the end
    // The content must be exactly as long as declared: a short read or a byte beyond the end both
    // count as damage.
    if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw CodecError(std::string("Damaged zip entry ") + entry.name);
    return content;
}

} // namespace

Entries Read(std::string_view archive, std::size_t maxSize) {
    const Archive opened = Open(archive);
    Entries entries;
    std::size_t room = maxSize;
    for (zip_int64_t index = 0; index < zip_get_num_entries(opened.get(), 0); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(opened.get(), index, 0, &entry) != 0)
            throw CodecError("Damaged zip directory");
        const std::string name = entry.name;
        if (name.ends_with('/'))
            continue;
        if (!Files::IsSafeRelativePath(name))
            throw CodecError("The zip entry " + name + " leaves the archive");
        // Comparing with the room left avoids a sum that could overflow, and keeps the subtraction
        // from wrapping. With a maxSize of 100, a file of 60 leaves 40, and a following one of 50
        // is refused.
        if (entry.size > room)
            throw CodecError("The zip archive is too large");
        room -= entry.size;
        entries[name] = ReadEntry(opened.get(), entry);
    }
    return entries;
}

} // namespace Engine::Zip
