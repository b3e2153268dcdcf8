#pragma once

#include "engine/async/Task.h"
#include "engine/base/Callback.h"
#include "engine/net/WebRequest.h"

/// HTTP that never holds up a frame. Answers arrive in the input phase of a later frame, never inside the call.
///
/// On the virtual clock, requests to this machine go out only in `Runtime::Settle`, one at a time and in the order they
/// were made, so that a run can be repeated.
namespace Engine::Web {

/// Fails with `WebError`. Cancelling the token aborts the transfer.
Task<WebResponse> Send(WebRequest request, CancellationToken token = {});
/// Calls one of the two. The transfer is aborted when the owner of `onAnswer` expires.
void Send(WebRequest request, Callback<const WebResponse&> onAnswer, Callback<const std::string&> onFailure);

} // namespace Engine::Web
