/*
 * Seals bytes under a key hashed from the secret, and opens them again. Both directions go through
 * `Run`, which performs the OpenSSL steps in order and stops at the first that fails. `Encipher`
 * joins nonce, data and tag into one string, and `Decipher` cuts it apart by the fixed sizes of
 * the two ends.
 */
#include "engine/net/codecs/Cipher.h"

#include "engine/net/codecs/Entropy.h"
#include "engine/net/codecs/Hash.h"

#include <openssl/evp.h>

#include <memory>

namespace Engine {
namespace {

// The length that GCM expects by default, so `Run` does not have to set it.
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

enum class Direction { Decipher = 0, Encipher = 1 };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Enciphering writes `tag`; deciphering checks it.
std::string Run(Direction direction, std::string_view key, std::string_view nonce, std::string_view input,
                std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner{EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free};
    EVP_CIPHER_CTX* const context = owner.get();
    // GCM gives exactly as many bytes as it takes, so there is no padding to make room for.
    std::string output(input.size(), '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    const bool isEnciphering = direction == Direction::Encipher;
    int size = 0;
    // When deciphering, the tag has to be set before the final step, which compares it. The output
    // is returned only after that, so altered data never reaches the caller.
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, BytesOf(key), BytesOf(nonce), isEnciphering) &&
        (input.empty() || EVP_CipherUpdate(context, out, &size, BytesOf(input), static_cast<int>(input.size()))) &&
        (isEnciphering || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data())) &&
        EVP_CipherFinal_ex(context, out + size, &size) &&
        (!isEnciphering || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
    if (!succeeded)
        throw CodecError("The enciphered data is damaged or belongs to another key");
    return output;
}

} // namespace

// The hash turns a secret of any length into the 32 bytes that AES-256 needs.
Cipher::Cipher(std::string_view secret) : _key(Hash::Sha256(secret)) {}

std::string Cipher::Encipher(std::string_view plain) const {
    // Drawn anew for each call, because GCM loses its protection when a nonce is repeated under
    // one key.
    const std::string nonce = Entropy::GetBytes(NonceSize);
    std::string tag(TagSize, '\0');
    const std::string data = Run(Direction::Encipher, _key, nonce, plain, tag);
    return nonce + data + tag;
}

std::string Cipher::Decipher(std::string_view sealed) const {
    if (sealed.size() < NonceSize + TagSize)
        throw CodecError("The enciphered data is cut short");
    std::string tag(sealed.substr(sealed.size() - TagSize));
    // Of 33 bytes, the first 12 are the nonce, the next 5 the data and the last 16 the tag.
    // Exactly 28 bytes stand for empty data.
    const std::string_view data = sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize);
    return Run(Direction::Decipher, _key, sealed.substr(0, NonceSize), data, tag);
}

} // namespace Engine
