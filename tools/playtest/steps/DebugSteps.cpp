/*
 * Lets a script run, set, print and wait for options of the debug console. Both steps look options
 * up by "Page/Option" and wait for them to appear, since pages can come later than the step. A
 * path may stand for several options at once, and then a write goes to each of them and an
 * expected value must hold for all.
 */
#include "engine/debug/DebugConsole.h"
#include "playtest/Driver.h"
#include "playtest/steps/Steps.h"

namespace Playtest {
namespace {

using namespace Engine;

using Options = std::vector<std::shared_ptr<const DebugOption>>;

/// A path that begins with * stands for all that end in the rest of it, since an agent's page has its random name.
Options FindOptions(std::string_view path) {
    Options options;
    for (const auto& page : System<DebugConsole>().GetPages()) {
        for (const DebugOption& option : page->GetOptions()) {
            const std::string candidate = page->GetName() + "/" + option.name;
            if (path.starts_with('*') ? candidate.ends_with(path.substr(1)) : candidate == path && options.empty())
                options.emplace_back(page, &option);
        }
    }
    return options;
}

void UseDebugOption(Driver& driver, const Step& step) {
    const std::string& path = step.GetText(0);
    Options options;
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        options = FindOptions(path);
        return options.empty() ? std::optional{fmt::format("the debug console has no \"{}\"", path)} : std::nullopt;
    });

    const bool hasValue = step.arguments.size() > 1;
    // Without a value, a readable option is only printed, the first one if there are several, and
    // no frame is run. One that cannot be read is an action, and is written with an empty text
    // below.
    if (options.front()->read && !hasValue)
        return fmt::print("{}: {}\n", path, options.front()->read());
    for (const auto& option : options) {
        if (hasValue && !(option->read && option->write))
            throw Failure(fmt::format("\"{}\" takes no value", path));
        option->write(hasValue ? step.GetText(1) : "");
    }
    // Gives the game a frame to act on the change before the next step.
    driver.RunFrame();
}

void ExpectDebugValue(Driver& driver, const Step& step) {
    const std::string& path = step.GetText(0);
    driver.WaitUntilClear([&]() -> std::optional<std::string> {
        // Looked up anew at each check, so pages that come or go during the wait are noticed.
        // Values are compared as text: "1" is not "1.0".
        const Options options = FindOptions(path);
        // `all_of` holds for an empty list, hence the separate test.
        if (options.empty() || !std::ranges::all_of(options, [](const auto& option) { return bool{option->read}; }))
            return fmt::format("the debug console has no value \"{}\"", path);
        for (const auto& option : options) {
            if (const std::string value = option->read(); value != step.GetText(1))
                return fmt::format("{} is \"{}\"", path, value);
        }
        return {};
    });
}

} // namespace

void AddDebugSteps(StepRegistry& steps) {
    steps.Add("debug \"Page/Option\" [VALUE]",
              "run an action of the debug console, set a value, or print one; */Option is on every page",
              UseDebugOption);
    steps.Add("expect-debug \"Page/Option\" VALUE", "wait until a value of the debug console is that",
              ExpectDebugValue);
    steps.AddSetup("scene NAME", "show one scene, which may be of tests/assets; at the top, instead of booting",
                   [](Driver& driver, const Step& step) { driver.ShowScene(step.GetText(0)); });
}

} // namespace Playtest
