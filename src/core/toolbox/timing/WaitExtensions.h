#pragma once

#include "core/Prelude.h"

/// Calls back later, without a routine of one's own. Each wait is a routine of `owner`, and so ends without calling
/// back when that is switched off or destroyed. The callback may be empty.
namespace Kto::Toolbox::WaitExtensions {

RoutineHandle WaitUntil(Component* owner, std::function<bool()> predicate, std::function<void()> callback);
/// Counts ends of frames. For 0 or less it calls back at once.
RoutineHandle WaitForFrames(Component* owner, int frameCount, std::function<void()> callback);
RoutineHandle WaitForSeconds(Component* owner, float seconds, std::function<void()> callback);
RoutineHandle WaitForSecondsRealtime(Component* owner, float seconds, std::function<void()> callback);

/// Runs a routine, with those it awaits, to its end inside the call by skipping their waits. One that awaits a task
/// cannot get on, and is stopped with an error after `timeout`; with a timeout of 0 the call then never returns.
void ExecuteInline(Routine routine, std::chrono::milliseconds timeout, std::string_view name = "Routine");

} // namespace Kto::Toolbox::WaitExtensions
