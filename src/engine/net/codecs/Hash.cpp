/*
 * Computes MD5 and SHA digests and HMACs through OpenSSL and returns them as raw bytes. Plain
 * digests run through one Digest object, which its constructor starts, Add feeds and Finish
 * closes; a file is fed to it block by block, so it is not held in memory whole. HMACs use
 * OpenSSL's one-shot call instead.
 */
#include "engine/net/codecs/Hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace Engine::Hash {
namespace {

using Output = std::array<unsigned char, EVP_MAX_MD_SIZE>;

// One run of a hash. Finish closes the context, so each result needs a new object.
class Digest {
public:
    explicit Digest(const EVP_MD* algorithm) {
        if (!_context || !EVP_DigestInit_ex(_context.get(), algorithm, nullptr))
            throw std::runtime_error("The hash algorithm is not available");
    }

    Digest& Add(std::string_view bytes) {
        EVP_DigestUpdate(_context.get(), bytes.data(), bytes.size());
        return *this;
    }

    std::string Finish() {
        Output output;
        unsigned size = 0;
        EVP_DigestFinal_ex(_context.get(), output.data(), &size);
        // The buffer fits the longest digest, so it is cut to the bytes written: 16 for MD5, 32
        // for SHA-256.
        return {output.begin(), output.begin() + size};
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> _context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
};

std::string Hmac(const EVP_MD* algorithm, std::string_view key, std::string_view bytes) {
    Output output;
    unsigned size = 0;
    if (!HMAC(algorithm, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), output.data(), &size))
        throw std::runtime_error("The hash algorithm is not available");
    return {output.begin(), output.begin() + size};
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5()).Add(bytes).Finish();
}

std::string Md5OfFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    Digest digest(EVP_md5());
    std::array<char, 16384> block;
    // The last read may come up short and set the fail bit, yet its bytes still count, so the loop
    // goes by gcount: 20000 bytes arrive as 16384 and then 3616.
    while (stream.read(block.data(), block.size()).gcount() > 0)
        digest.Add({block.data(), static_cast<std::size_t>(stream.gcount())});
    // A file that did not open, or a read that broke off, ends the loop without the end-of-file
    // bit. Untested, it would pass for an empty or shorter file.
    if (!stream.eof())
        throw std::runtime_error("Cannot read " + file.string());
    return digest.Finish();
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1()).Add(bytes).Finish();
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256()).Add(bytes).Finish();
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    return Hmac(EVP_sha1(), key, bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    return Hmac(EVP_sha256(), key, bytes);
}

bool AreEqual(std::string_view first, std::string_view second) {
    return first.size() == second.size() && CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

} // namespace Engine::Hash
