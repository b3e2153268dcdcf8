/*
 * Signs data with HMAC-SHA256 and checks signatures by computing them again.
 */
#include "backend/library/core/Security.h"

#include "engine/net/codecs/Base64.h"
#include "engine/net/codecs/Hash.h"

#include <fmt/format.h>

namespace Halyx::Security {

using namespace Engine;

// Pads the secret on the right with "=" to 32 characters: one of 30 gets two. A longer one is used
// whole.
std::string GetSignatureBytes(std::string_view secret, std::string_view data) {
    return Hash::HmacSha256(fmt::format("{:=<32}", secret), data);
}

std::string GetSignature(std::string_view secret, std::string_view data) {
    return Base64::Encode(GetSignatureBytes(secret, data), Base64::Form::Url);
}

bool IsValidSignature(std::string_view signature, std::string_view secret, std::string_view data) {
    try {
        // Compares the decoded bytes, not the text. Malformed Base64 counts as a wrong signature
        // instead of throwing.
        return Hash::AreEqual(Base64::Decode(signature), GetSignatureBytes(secret, data));
    } catch (const CodecError&) {
        return false;
    }
}

} // namespace Halyx::Security
