/*
 * Matches a request's method and path against the routes, step by step, and checks the access
 * token before the handler runs. Routes are tried in the order they were added, and the first
 * match decides.
 */
#include "standins/backend/Router.h"

#include "engine/net/codecs/Url.h"
#include "standins/backend/services/Accounts.h"

#include <sstream>

namespace Standins::Backend {
namespace {

// "GET /a/{b}" becomes "GET ", "a" and "{b}". Steps are decoded after the split, so an encoded
// slash stays inside its step.
std::vector<std::string> SplitSteps(std::string_view route) {
    std::vector<std::string> steps;
    std::istringstream stream{std::string(route)};
    for (std::string step; std::getline(stream, step, '/');)
        steps.push_back(Engine::Url::Decode(step));
    return steps;
}

bool Match(const std::vector<std::string>& pattern, const std::vector<std::string>& steps, Call& call) {
    // A route that failed halfway may have left values behind.
    call.path.clear();
    return std::ranges::equal(pattern, steps, [&](const std::string& expected, const std::string& step) {
        if (!expected.starts_with('{'))
            return expected == step;
        // Cuts off the braces: "{player}" stores the step under "player".
        call.path[expected.substr(1, expected.size() - 2)] = step;
        return true;
    });
}

} // namespace

void Router::Add(std::string_view route, Handler handler) {
    _routes.push_back({SplitSteps(route), handler, false});
}

void Router::AddPublic(std::string_view route, Handler handler) {
    _routes.push_back({SplitSteps(route), handler, true});
}

Response Router::Dispatch(Call& call) const {
    const std::vector<std::string> steps = SplitSteps(call.request.method + " " + call.request.path);
    for (const Route& route : _routes) {
        if (!Match(route.steps, steps, call))
            continue;
        if (!route.isPublic)
            call.player = Accounts::Authenticate(call);
        // On a public route call.player stays empty, so a {player} there would be refused for any
        // name.
        if (call.path.contains("player") && call.path["player"] != call.player)
            throw Refusal(403, "The access token belongs to another player");
        return route.handler(call);
    }
    throw Refusal(404, "No such endpoint");
}

} // namespace Standins::Backend
