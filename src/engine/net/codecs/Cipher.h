#pragma once

#include "engine/net/codecs/CodecError.h"

#include <string>
#include <string_view>

namespace Engine {

/// Keeps stored bytes secret and notices when they were changed: AES-256-GCM, laid out as nonce, data, tag.
class Cipher {
public:
    /// The key is the SHA-256 of `secret`, which has to be random: this is no place for a password.
    explicit Cipher(std::string_view secret);

    std::string Encipher(std::string_view plain) const;
    /// Throws `CodecError` when the bytes were changed or enciphered with another secret.
    std::string Decipher(std::string_view sealed) const;

private:
    std::string _key;
};

} // namespace Engine
