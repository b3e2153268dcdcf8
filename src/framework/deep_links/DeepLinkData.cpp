/*
 * Turns the text of a link into a normalised URI and a set of query parameters. `Parse` trims the
 * link, has `ToAbsoluteUri` check and rewrite it, and reads the parameters from the rewritten
 * form, so `Uri` and `Params` agree.
 */
#include "framework/deep_links/DeepLinkData.h"

#include "engine/net/codecs/Url.h"
#include "framework/common/Text.h"

#include <boost/algorithm/string.hpp>

namespace VornGames::Framework::DeepLink {
namespace {

bool IsScheme(std::string_view text) {
    return !text.empty() && boost::is_alpha()(text.front()) &&
           boost::all(text, boost::is_alnum() || boost::is_any_of("+-."));
}

std::optional<std::string> ToAbsoluteUri(std::string link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string::npos || !IsScheme(link.substr(0, colon)))
        return std::nullopt;

    std::size_t pathStart = colon + 1;
    if (link.compare(pathStart, 2, "//") == 0) {
        pathStart = std::min(link.find_first_of("/?#", pathStart + 2), link.size());
        if (link.compare(pathStart, 1, "/") != 0)
            link.insert(pathStart, "/");
    }
    const std::string origin = boost::to_lower_copy(link.substr(0, pathStart));
    // A space is refused in the scheme or host, but in the rest it becomes "%20".
    if (std::ranges::any_of(origin, boost::is_space()))
        return std::nullopt;
    return origin + boost::replace_all_copy(link.substr(pathStart), " ", "%20");
}

std::string_view GetQuery(std::string_view uri) {
    uri = uri.substr(0, uri.find('#'));
    // Skips repeated question marks; without a query, both searches find nothing and the result is
    // empty.
    return uri.substr(std::min(uri.find_first_not_of('?', uri.find('?')), uri.size()));
}

} // namespace

std::optional<DeepLinkData> DeepLinkData::Parse(std::string_view link) {
    const std::optional<std::string> uri = ToAbsoluteUri(boost::trim_copy(std::string{link}));
    if (!uri)
        return std::nullopt;

    DeepLinkData data{*uri};
    std::set<std::string> seen;
    for (const std::string& piece : Common::Split(GetQuery(*uri), '&')) {
        const std::vector<std::string> pair = Common::Split(piece, '=');
        // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. A
        // piece like "a=1=2" is dropped, and does not use up its name.
        if (pair.size() == 2 && seen.insert(boost::to_lower_copy(pair[0])).second)
            data.AddParam(pair[0], Url::Decode(pair[1]));
    }
    return data;
}

void DeepLinkData::AddParam(const std::string& name, std::string value, bool overrideExisting) {
    if (overrideExisting || !Params.Contains(name))
        Params.Set(name, std::move(value));
}

std::string DeepLinkData::ToString() const {
    std::string text = "Deeplink Data : " + Uri;
    for (const auto& [name, value] : Params)
        text += fmt::format("  ***** {0} : {1}", name, value);
    return text;
}

} // namespace VornGames::Framework::DeepLink
