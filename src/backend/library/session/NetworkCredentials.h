#pragma once

#include "engine/Prelude.h"

namespace Halyx {

enum class NetworkProvider {
    ProviderFacebook,
    ProviderGameCenter,
    ProviderDummy,
    ProviderQelmoAccount,
    ProviderGoogle,
    ProviderGooglePlayGames,
    ProviderGameserver,
    ProviderSignInWithApple,
    ProviderSteam,
};
DESCRIBE_ENUM(NetworkProvider, ProviderFacebook, ProviderGameCenter, ProviderDummy, ProviderQelmoAccount,
              ProviderGoogle, ProviderGooglePlayGames, ProviderGameserver, ProviderSignInWithApple, ProviderSteam)

/// A player's id with each provider that they have linked.
using NetworkIds = std::map<NetworkProvider, std::string>;

/// The provider's name on the wire. Throws for `ProviderGameserver`, which has none.
std::string GetNetworkName(NetworkProvider provider);
/// From the backend's description of a player.
NetworkIds ReadNetworkIds(const Json& player);

/// Proof of an account with some provider.
struct NetworkCredentials {
    NetworkProvider Provider = NetworkProvider::ProviderDummy;
    Json Payload;

    std::string GetNetworkName() const { return Halyx::GetNetworkName(Provider); }
    Json ToWire() const { return {{"type", GetNetworkName()}, {"credentials", Payload}}; }
};

} // namespace Halyx
