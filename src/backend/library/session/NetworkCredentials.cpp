#include "backend/library/session/NetworkCredentials.h"

#include "engine/net/codecs/WireJson.h"

namespace Halyx {
namespace {

struct WireNames {
    NetworkProvider provider;
    const char* network;
    const char* playerMember;
};

using enum NetworkProvider;
constexpr WireNames Providers[] = {
    {ProviderFacebook, "facebook", "facebookNetworkId"},
    {ProviderGameCenter, "gamecenter", "gameCenterNetworkId"},
    {ProviderDummy, "dummy", "dummyNetworkId"},
    {ProviderQelmoAccount, "qelmoid", "qelmoNetworkId"},
    {ProviderGoogle, "google", "googleNetworkId"},
    {ProviderGooglePlayGames, "googleplaygames", "googlePlayGamesNetworkId"},
    {ProviderGameserver, nullptr, "gameServerNetworkId"},
    {ProviderSignInWithApple, "signinwithapple", "signInWithAppleNetworkId"},
    {ProviderSteam, "steam", "steamNetworkId"},
};

} // namespace

std::string GetNetworkName(NetworkProvider provider) {
    for (const WireNames& names : Providers)
        if (names.provider == provider && names.network)
            return names.network;
    throw std::invalid_argument("Invalid network");
}

NetworkIds ReadNetworkIds(const Json& player) {
    NetworkIds ids;
    for (const WireNames& names : Providers)
        if (std::string id = WireJson::Text(player, names.playerMember); !id.empty())
            ids[names.provider] = std::move(id);
    return ids;
}

} // namespace Halyx
