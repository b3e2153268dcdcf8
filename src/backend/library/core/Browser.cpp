/*
 * Opens a page and, if a callback was given, follows the visit by watching the game's focus. A
 * page that could not be opened reports nothing.
 */
#include "backend/library/core/Browser.h"

#include "engine/platform/device/UrlOpener.h"
#include "engine/runtime/Application.h"

namespace Halyx::Browser {
namespace {

Task<> FollowVisit(Callback<State> onStateChanged) {
    const Owned<Object> subscription = Make<Object>();
    const TaskSource<> returned;
    // Subscribes before the first wait, so a quick return isn't missed. The subscription's owner
    // lives in this coroutine until Hidden has been reported.
    Engine::Application::Get().OnFocus.Subscribe(subscription, [returned](bool hasFocus) {
        if (hasFocus)
            returned.Complete();
    });
    co_await Wait::NextFrame();
    onStateChanged(State::Shown);
    co_await returned.GetTask();
    onStateChanged(State::Hidden);
}

} // namespace

void Open(std::string_view url, Callback<State> onStateChanged) {
    if (System<UrlOpener>().Open(url) && onStateChanged)
        FollowVisit(std::move(onStateChanged)).Forget();
}

} // namespace Halyx::Browser
