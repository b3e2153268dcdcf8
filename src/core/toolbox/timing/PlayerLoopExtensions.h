#pragma once

#include "core/Prelude.h"
#include "engine/runtime/FrameLoop.h"

/// Adds steps to a copy of the frame loop, for `FrameLoop::SetSteps`. Each says whether it did.
namespace Kto::Toolbox::PlayerLoopExtensions {

struct InsertOptions {
    /// Otherwise a step is refused where one of its name is among its siblings.
    bool allowDuplicate = false;
    bool logModifications = false;
};

bool InsertFirst(LoopStep& system, const LoopStep& newSystem, InsertOptions options = {});
bool InsertLast(LoopStep& system, const LoopStep& newSystem, InsertOptions options = {});
/// These look for the named step at any depth.
bool InsertBefore(LoopStep& system, std::string_view before, const LoopStep& newSystem, InsertOptions options = {});
bool InsertAfter(LoopStep& system, std::string_view after, const LoopStep& newSystem, InsertOptions options = {});

/// Logs the tree, a step on each line.
void LogSystem(const LoopStep& system, std::string_view message = {});

} // namespace Kto::Toolbox::PlayerLoopExtensions
