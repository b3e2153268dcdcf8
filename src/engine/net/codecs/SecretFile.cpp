#include "engine/net/codecs/SecretFile.h"

#include "engine/net/codecs/Entropy.h"
#include "engine/platform/storage/Files.h"

namespace Engine::SecretFile {

std::string LoadOrCreate(const std::filesystem::path& file) {
    std::string secret = Files::Read(file).value_or("");
    if (secret.empty()) {
        secret = Entropy::NewToken();
        Files::WriteAtomically(file, secret, {.isPrivate = true});
    }
    return secret;
}

} // namespace Engine::SecretFile
