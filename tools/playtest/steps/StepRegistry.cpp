/*
 * Keeps the steps in the order they were added and finds them by name. The usage string is more
 * than help: the name and the allowed number of arguments are both read from it, so its spaces and
 * brackets must be exact.
 */
#include "playtest/steps/StepRegistry.h"

#include <fmt/format.h>

#include <algorithm>

namespace Playtest {

void StepRegistry::Add(std::string usage, std::string help, Action run) {
    _kinds.push_back({std::move(usage), std::move(help), std::move(run)});
}

void StepRegistry::AddSetup(std::string usage, std::string help, Action run) {
    Add(std::move(usage), std::move(help), std::move(run));
    _kinds.back().isSetup = true;
}

void StepRegistry::AddBeforeLaunch(std::string usage, std::string help, BeforeLaunch run) {
    // Stands in for the action, so the step fails when it is run like an ordinary one.
    _kinds.push_back({std::move(usage), std::move(help), [](Driver&, const Step&) {
                          throw Failure("this step comes before every other, at the top of a script");
                      }});
    _kinds.back().isSetup = true;
    _kinds.back().beforeLaunch = std::move(run);
}

const StepRegistry::Kind& StepRegistry::Find(const Step& step) const {
    const auto kind = std::ranges::find(_kinds, step.name,
                                        [](const Kind& each) { return each.usage.substr(0, each.usage.find(' ')); });
    if (kind == _kinds.end())
        throw Failure(fmt::format("there is no step \"{}\"", step.name));
    // Each space announces one argument and each bracket an optional one: "autoplay SKILL
    // [SECONDS]" has two spaces and one bracket, so it takes one or two.
    const auto most = std::ranges::count(kind->usage, ' ');
    const auto least = most - std::ranges::count(kind->usage, '[');
    if (std::ssize(step.arguments) < least || std::ssize(step.arguments) > most)
        throw Failure("usage: " + kind->usage);
    return *kind;
}

std::string StepRegistry::Describe() const {
    std::string text;
    for (const Kind& kind : _kinds)
        text += fmt::format("  {:<30}{}\n", kind.usage, kind.help);
    return text;
}

} // namespace Playtest
