#include "engine/platform/device/UrlOpener.h"

#include "engine/base/Log.h"
#include "engine/net/codecs/Url.h"

#include <SDL.h>

namespace Engine {
namespace {

/// Plain HTTP only to this machine: a link may carry the player's token.
bool IsWebLink(std::string_view text) {
    const std::optional<Url> url = Url::Parse(text);
    return url && url->IsSafeToFetch();
}

std::string EncodeAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos)
        return Url::Encode(address);
    return Url::Encode(address.substr(0, at)) + '@' + Url::Encode(address.substr(at + 1));
}

} // namespace

bool UrlOpener::Open(std::string_view url) {
    if (IsWebLink(url))
        return Launch(std::string{url});
    // The link itself stays out of the log: it may carry a token.
    Log::Warning("Refused to open a link that is not a secure web address");
    return false;
}

bool UrlOpener::OpenMail(std::string_view address, std::string_view subject, std::string_view body) {
    std::string link = "mailto:" + EncodeAddress(address);
    if (!subject.empty() || !body.empty())
        link += fmt::format("?subject={}&body={}", Url::Encode(subject), Url::Encode(body));
    return Launch(std::move(link));
}

bool UrlOpener::Launch(std::string link) {
    if (!launchesPrograms) {
        _recorded.push_back(std::move(link));
        return true;
    }
    if (SDL_OpenURL(link.c_str()) == 0)
        return true;
    Log::Warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

} // namespace Engine
