/*
 * Hands out bytes from OpenSSL's generator, or from a repeatable stream once a seed is set. GUIDs
 * and tokens are built on `GetBytes`, so the seed governs them too. One mutex guards both the
 * choice of source and the position in the stream.
 */
#include "engine/net/codecs/Entropy.h"

#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/Hash.h"
#include "engine/net/codecs/Hex.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <mutex>
#include <optional>

namespace Engine::Entropy {
namespace {

struct SeededStream {
    std::string key;
    std::uint64_t block = 0;

    // Each call starts on a fresh block and drops what is left of its last one: two calls for 16
    // bytes use blocks 0 and 1.
    std::string Take(std::size_t count) {
        std::string bytes;
        while (bytes.size() < count)
            bytes += Hash::HmacSha256(key, std::to_string(block++));
        bytes.resize(count);
        return bytes;
    }
};

std::mutex mutex;
std::optional<SeededStream> seeded;

} // namespace

std::string GetBytes(std::size_t count) {
    const std::scoped_lock lock(mutex);
    if (seeded)
        return seeded->Take(count);
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system gives no random bytes");
    return bytes;
}

std::string NewGuid() {
    std::string bytes = GetBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80); // the standard variant
    std::string text = Hex::Encode(bytes);
    // The positions count the dashes already put in, so they must go in ascending order; the
    // groups become 8, 4, 4, 4 and 12 digits.
    for (const int dash : {8, 13, 18, 23})
        text.insert(dash, "-");
    return text;
}

std::string NewToken() {
    return Base64::Encode(GetBytes(32), Base64::Form::Url);
}

void UseSeed(std::uint64_t seed, std::uint64_t launch) {
    const std::scoped_lock lock(mutex);
    // The slash keeps seed 1 with launch 23 apart from seed 12 with launch 3. Setting a seed
    // restarts the blocks at 0.
    seeded = SeededStream{fmt::format("{}/{}", seed, launch)};
}

void UseSystem() {
    const std::scoped_lock lock(mutex);
    seeded.reset();
}

} // namespace Engine::Entropy
