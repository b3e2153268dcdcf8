/*
 * Publishes the files of the downloads folder and the main catalogue. ListAssets tells the game
 * the hash, address and size of each file it asks for, and GetFile serves the bytes at that
 * address, whole or in part. Both list the folder anew for each request and test a name with
 * IsPublished before they describe or serve it.
 */
#include "engine/net/codecs/Hash.h"
#include "engine/net/codecs/Hex.h"
#include "engine/net/codecs/Url.h"
#include "engine/platform/storage/Files.h"
#include "standins/backend/services/Services.h"

#include <fmt/format.h>

#include <regex>
#include <set>

namespace Standins::Backend {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr std::size_t MaxNames = 10'000;

std::set<std::string> ListNames(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty set instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file())
            names.insert(entry.path().lexically_relative(folder).generic_string());
    return names;
}

/// Whether that file is published: in the downloads folder, or the main catalogue under this version's name.
bool IsPublished(const Call& call, const std::set<std::string>& files, const std::string& name) {
    // ReadDownload joins a name to the folder as it stands, so the name must first be found in the
    // listing. Catalogue names are the exception, as their text is held in memory.
    return files.contains(name) || (Content::IsMainCatalogName(name) && call.content.ReadDownload(name));
}

Json DescribeFile(const Call& call, const std::string& name) {
    const std::string bytes = call.content.ReadDownload(name).value_or("");
    return {{"name", name},
            {"hash", Hex::Encode(Hash::Md5(bytes))},
            {"url", fmt::format("{}/files/{}", call.serverUrl, Url::Encode(name))},
            {"size", bytes.size()},
            {"modified", 0}}; // the file's own time would make two runs of one script differ
}

Response ListAssets(Call& call) {
    const std::set<std::string> published = ListNames(call.content.downloadsFolder);
    const Json body = call.request.GetJson();
    // In the order asked for: the game takes the first of the answer for the first of its request.
    auto wanted = Json(WireJson::Elements(body, "names")).get<std::vector<std::string>>();
    // No names means the whole folder. The limit is checked after this, so it holds for a large
    // folder too.
    if (wanted.empty())
        wanted.assign(published.begin(), published.end());
    if (wanted.size() > MaxNames)
        throw Refusal(400, "Too many names");

    Json assets = Json::array();
    Json failed = Json::array();
    for (const std::string& name : wanted) {
        if (IsPublished(call, published, name))
            assets.push_back(DescribeFile(call, name));
        else
            failed.push_back(name);
    }
    // One missing name makes the status 404, yet the assets that were found are still in the body.
    return Response::Of({{"assets", assets}, {"failedAssets", failed}}, failed.empty() ? 200 : 404);
}

/// Honours "bytes=first-" and "bytes=first-last". Any other range gets the whole file, as HTTP allows.
Response CutToRange(Response whole, const std::string& range) {
    // At most 15 digits keeps std::stoull from overflowing.
    static const std::regex form(R"(bytes=(\d{1,15})-(\d{0,15}))");
    std::smatch match;
    if (!std::regex_match(range, match, form))
        return whole;

    const std::size_t size = whole.body.size();
    const std::size_t first = std::stoull(match[1]);
    // For 1000 bytes, "bytes=200-" gives last = min(1000, 999) = 999 and so 800 bytes. For an
    // empty body size - 1 wraps around, but then first >= size holds and the answer is 416.
    const std::size_t last = std::min<std::size_t>(match.length(2) > 0 ? std::stoull(match[2]) : size, size - 1);
    if (first >= size || first > last)
        return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
    return {206,
            whole.body.substr(first, last - first + 1),
            whole.contentType,
            {{"Content-Range", fmt::format("bytes {}-{}/{}", first, last, size)}}};
}

Response GetFile(Call& call) {
    const std::string& name = call.path["name"];
    if (!IsPublished(call, ListNames(call.content.downloadsFolder), name))
        throw Refusal(404, "No such file");
    return CutToRange({200, call.content.ReadDownload(name).value(), "application/octet-stream"},
                      call.request.GetHeader("range"));
}

} // namespace

void AddDownloadRoutes(Router& router) {
    router.Add("POST /apdrive/2/apps/{app}/assets", ListAssets);
    router.AddPublic("GET /files/{name}", GetFile);
}

} // namespace Standins::Backend
