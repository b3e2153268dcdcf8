#pragma once

#include <string>
#include <string_view>

/// Signatures with the secret that the game shares with its backend.
namespace Halyx::Security {

std::string GetSignatureBytes(std::string_view secret, std::string_view data);
/// As unpadded Base64url.
std::string GetSignature(std::string_view secret, std::string_view data);
bool IsValidSignature(std::string_view signature, std::string_view secret, std::string_view data);

} // namespace Halyx::Security
