#pragma once

#include "engine/Prelude.h"

/// Puts a callback off until a later frame.
namespace Halyx::EventQueue {

/// The delay is in real seconds. Nothing is called once `token` is cancelled or the callback's owner has expired.
/// Other threads come in through `MainThread::Post`.
void Post(Callback<> callback, double delaySeconds = 0, CancellationToken token = {});

} // namespace Halyx::EventQueue
