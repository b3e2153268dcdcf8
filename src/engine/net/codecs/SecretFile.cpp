#include "engine/net/codecs/SecretFile.h"

#include "engine/base/Log.h"
#include "engine/net/codecs/Entropy.h"
#include "engine/platform/storage/Files.h"

namespace Engine::SecretFile {

std::string LoadOrCreate(const std::filesystem::path& file) {
    std::string secret;
    try {
        secret = Files::ReadOwn(file).value_or("");
    } catch (const FileError& error) {
        // Made anew, as for a first launch: what it guarded starts afresh too.
        Log::Warning("The secret {} cannot be read, and a new one is made: {}", file.string(), error.what());
    }
    if (secret.empty()) {
        secret = Entropy::NewToken();
        Files::WriteAtomically(file, secret, {.isPrivate = true});
    }
    return secret;
}

} // namespace Engine::SecretFile
