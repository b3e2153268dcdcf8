/*
 * Edits a tree of loop steps in place. The public inserts all end in `InsertAt`, which checks for
 * duplicates, logs and inserts; the relative ones first search the tree through `InsertBeside`.
 * When an insert returns false, the tree is unchanged.
 */
#include "core/toolbox/timing/PlayerLoopExtensions.h"

namespace Kto::Toolbox::PlayerLoopExtensions {
namespace {

enum class Side { Before, After };

/// `place` says where that is, for the log.
bool InsertAt(LoopStep& system, std::ptrdiff_t index, const LoopStep& newSystem, InsertOptions options,
              std::string_view place) {
    // Looks only at direct siblings, so the same name may stand elsewhere in the tree. It comes
    // before the log, so that a refused step is not reported as injected.
    if (!options.allowDuplicate && std::ranges::count(system.subSteps, newSystem.name, &LoopStep::name) > 0)
        return false;
    if (options.logModifications)
        Log::Info("[Kto.Toolbox] Injecting '{}' subsystem {}", newSystem.name, place);
    system.subSteps.insert(system.subSteps.begin() + index, newSystem);
    return true;
}

bool InsertBeside(LoopStep& system, Side side, std::string_view neighbour, const LoopStep& newSystem,
                  InsertOptions options) {
    // Depth first: a step is compared, then everything below it, then its next sibling. The name
    // of `system` itself is not compared at the outermost call.
    for (auto step = system.subSteps.begin(); step != system.subSteps.end(); ++step) {
        if (step->name == neighbour) {
            const bool isAfter = side == Side::After;
            const std::string parent = system.name.empty() ? "Root System List" : fmt::format("'{}'", system.name);
            // With the neighbour at index 2, the new step goes to 2 for before and 3 for after.
            // The insertion may invalidate `step`, so the loop must not go on from here.
            return InsertAt(system, step - system.subSteps.begin() + (isAfter ? 1 : 0), newSystem, options,
                            fmt::format("{} '{}' in {}", isAfter ? "after" : "before", neighbour, parent));
        }
        // A refused duplicate looks the same as a name that was not found, so the search then
        // continues with the later siblings.
        if (InsertBeside(*step, side, neighbour, newSystem, options))
            return true;
    }
    return false;
}

// Indents by one tab for each level below the step that was passed in.
void AppendTree(std::string& text, const LoopStep& step, std::size_t depth) {
    text += std::string(depth, '\t') + step.name + '\n';
    for (const LoopStep& subStep : step.subSteps)
        AppendTree(text, subStep, depth + 1);
}

} // namespace

bool InsertFirst(LoopStep& system, const LoopStep& newSystem, InsertOptions options) {
    return InsertAt(system, 0, newSystem, options, fmt::format("as first of '{}'", system.name));
}

bool InsertLast(LoopStep& system, const LoopStep& newSystem, InsertOptions options) {
    return InsertAt(system, std::ssize(system.subSteps), newSystem, options,
                    fmt::format("as last of '{}'", system.name));
}

bool InsertBefore(LoopStep& system, std::string_view before, const LoopStep& newSystem, InsertOptions options) {
    return InsertBeside(system, Side::Before, before, newSystem, options);
}

bool InsertAfter(LoopStep& system, std::string_view after, const LoopStep& newSystem, InsertOptions options) {
    return InsertBeside(system, Side::After, after, newSystem, options);
}

void LogSystem(const LoopStep& system, std::string_view message) {
    std::string text{message.empty() ? "Player Loop:" : message};
    AppendTree(text, system, 0);
    Log::Info("{}", text);
}

} // namespace Kto::Toolbox::PlayerLoopExtensions
