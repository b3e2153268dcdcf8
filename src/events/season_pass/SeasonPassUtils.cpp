/*
 * Runs a countdown as a detached coroutine that recomputes the time left from the clock on each
 * pass, so late wake-ups do not add up to a drift.
 */
#include "events/season_pass/SeasonPassUtils.h"

#include "core/toolbox/values/TimeSpanExtensions.h"
#include "engine/ui/graphics/Label.h"

namespace Events::SeasonPass::SeasonPassUtils {
namespace {

// The body runs at least once, even for an end already past. With 2 seconds left it writes 2, 1
// and 0, then waits one more second before it completes.
Task<> RunTimer(Ref<Engine::Label> text, std::int64_t endDateSec, std::function<void()> onCompleted,
                CancellationToken token) {
    std::int64_t remaining = 0;
    do {
        // The device's clock, not the server's: the countdown goes on while the backend is away.
        remaining = endDateSec - Clock::GetUnixTime();
        // Looked at again after each wait, since the label may have been destroyed meanwhile; this
        // way out skips onCompleted.
        if (!text)
            co_return;
        text->SetText(Kto::Toolbox::TimeSpanExtensions::ToText(std::chrono::seconds{remaining}, 3));
        co_await Wait::Seconds(1, token);
    } while (remaining >= 1 && !token.IsCancelled());
    // The loop also ends on a cancelled token, so the token is asked again to tell that from time
    // running out.
    if (!token.IsCancelled() && onCompleted)
        onCompleted();
}

} // namespace

void StartTimer(Ref<Engine::Label> text, std::int64_t endDateSec, std::function<void()> onCompleted,
                CancellationToken token) {
    RunTimer(std::move(text), endDateSec, std::move(onCompleted), std::move(token)).Forget();
}

} // namespace Events::SeasonPass::SeasonPassUtils
