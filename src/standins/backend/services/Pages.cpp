#include "standins/backend/services/Services.h"

namespace Standins::Backend {
namespace {

Response GetPage(Call& call) {
    const auto page = call.content.pages.find(call.path["page"]);
    if (page == call.content.pages.end())
        throw Refusal(404, "No such page");
    // The privacy page is opened with the access token in its address, which must not travel on.
    return {200, page->second, "text/html; charset=utf-8", {{"Referrer-Policy", "no-referrer"}}};
}

} // namespace

void AddPageRoutes(Router& router) {
    router.AddPublic("GET /privacyweb/{page}", GetPage);
}

} // namespace Standins::Backend
